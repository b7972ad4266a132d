/*
 * Reads an SVG, checks it against the rules for art, and writes new SVGs that show parts of it.
 * The constructor collects the viewBox, the densities and the pivots of the pieces, or throws at
 * the first broken rule. `View` then wraps a copy of the document in an outer `svg` that acts as a
 * window, so the parsed document stays as it was and can be viewed repeatedly.
 */
#include "Drawing.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace lf::bake {
namespace {

constexpr double kDefaultDensity = 128;

// With no `count`, any number of them.
std::vector<double> NumbersOf(pugi::xml_node element, const std::string& attribute,
                              std::optional<std::size_t> count)
{
    std::string text = element.attribute(attribute.c_str()).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    // Stops at the end of the text or at the first thing that is no number, and only the former
    // leaves the stream at `eof`. A missing attribute reads as empty text: no numbers, which is
    // fine without a `count`.
    for (double number; stream >> number;)
        numbers.push_back(number);
    if (!count && stream.eof())
        return numbers;
    if (!count)
        throw std::runtime_error(attribute + "=\"" + text + "\" must be numbers");
    if (numbers.size() != *count || !stream.eof())
        throw std::runtime_error(attribute + "=\"" + text + "\" must be " + std::to_string(*count) +
                                 " numbers");
    return numbers;
}

void Set(pugi::xml_node element, const char* attribute, auto value)
{
    // Appending alone would leave two attributes of one name.
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = value;
}

void KeepOnlyPiece(pugi::xml_node root, const std::string& piece)
{
    for (pugi::xml_node node = root.first_child(), next; node; node = next) {
        // Fetched before the node may be removed, after which it has no sibling to ask for.
        next = node.next_sibling();
        const std::string_view kind = node.name();
        // A piece may refer to `defs` and `style`, so these stay. Only direct children are looked
        // at, just as the constructor finds pieces only there.
        if (kind != "defs" && kind != "style" && node.attribute("id").value() != piece)
            root.remove_child(node);
    }
}

} // namespace

Drawing::Drawing(const std::string& svg, int closeUp)
{
    const pugi::xml_parse_result parsed =
        m_document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        // The line breaks before the error, plus one.
        const auto line = 1 + std::ranges::count(svg.substr(0, parsed.offset), '\n');
        throw std::runtime_error("line " + std::to_string(line) + ": " + parsed.description());
    }

    const pugi::xml_node root = m_document.document_element();
    const std::vector<double> box = NumbersOf(root, "viewBox", 4);
    m_viewBox = {{box[0], box[1]}, {box[2], box[3]}};
    m_density = root.attribute("data-density").as_double(kDefaultDensity);
    if (m_viewBox.size.x <= 0 || m_viewBox.size.y <= 0 || m_density <= 0)
        throw std::runtime_error("the size of the viewBox and data-density must be above 0");
    m_closeDensities = NumbersOf(root, "data-close", std::nullopt);
    // Begins with the drawing's own density: from 100, "200 400" passes, while "400 200" fails at
    // 200. Equal densities fail too.
    for (double lower = m_density; const double density : m_closeDensities) {
        if (density <= lower)
            throw std::runtime_error("data-close must rise from data-density");
        lower = density;
    }
    if (closeUp >= CloseUps())
        throw std::logic_error("the drawing has no such close-up");
    // Must follow the check above, which starts from the drawing's own density.
    if (closeUp >= 0)
        m_density = m_closeDensities[closeUp];

    for (const pugi::xml_node group : root.children("g")) {
        if (!group.attribute("data-pivot"))
            continue;
        const std::string name = group.attribute("id").value();
        const std::vector<double> pivot = NumbersOf(group, "data-pivot", 2);
        // `emplace` reports false for a name already taken.
        if (name.empty() || !m_pieces.emplace(name, glm::dvec2(pivot[0], pivot[1])).second)
            throw std::runtime_error("every piece needs an id of its own, and \"" + name + "\" is not one");
    }
}

std::string Drawing::View(const std::string& piece, Box box, glm::ivec2 texels) const
{
    std::ostringstream viewBox;
    // The default of six digits would turn 1234.5678 into 1234.57 and shift the window.
    viewBox.precision(12);
    viewBox << box.corner.x << ' ' << box.corner.y << ' ' << box.size.x << ' ' << box.size.y;

    pugi::xml_document view;
    pugi::xml_node window = view.append_child("svg");
    Set(window, "xmlns", "http://www.w3.org/2000/svg");
    Set(window, "width", texels.x);
    Set(window, "height", texels.y);
    Set(window, "viewBox", viewBox.str().c_str());
    // The box fills the texels exactly, even where rounding to whole texels has changed its
    // proportions slightly.
    Set(window, "preserveAspectRatio", "none");

    // Nested whole, so that lengths in per cent keep their meaning whatever the window shows.
    const pugi::xml_node drawing = window.append_copy(m_document.document_element());
    // Placed at its own viewBox, the drawing keeps its coordinates: one unit inside is one unit of
    // the window.
    Set(drawing, "x", m_viewBox.corner.x);
    Set(drawing, "y", m_viewBox.corner.y);
    Set(drawing, "width", m_viewBox.size.x);
    Set(drawing, "height", m_viewBox.size.y);
    // A nested `svg` clips at its edges by default, which would cut off what `box` shows beyond
    // the viewBox.
    Set(drawing, "overflow", "visible");
    if (!piece.empty())
        KeepOnlyPiece(drawing, piece);

    std::ostringstream text;
    view.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace lf::bake
