#include "engine/data/Xml.h"

#include "engine/data/Numbers.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace lf {
namespace {

// Finds the first element nested deeper than `XmlElement::kMaxDepth`, the root counting as 1. Pugixml
// walks the tree without recursion.
struct DepthWalker final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override
    {
        // The walk starts below the root, whose children have `depth()` 0 but are level 2, hence
        // the 2. With a limit of 100, `depth()` 98 still passes and 99 is too deep.
        if (node.type() == pugi::node_element && depth() + 2 > XmlElement::kMaxDepth)
            tooDeep = node;
        return !tooDeep;
    }

    pugi::xml_node tooDeep;
};

int LineAt(std::string_view document, std::ptrdiff_t offset)
{
    return 1 +
           static_cast<int>(std::ranges::count(document.substr(0, static_cast<std::size_t>(offset)), '\n'));
}

// Recurses once a level, which the caller has bounded.
XmlElement FromNode(pugi::xml_node node)
{
    // `text()` gives only the first piece of text: `<a>x<b/>y</a>` keeps "x" and drops "y".
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(FromNode(child));
    }
    return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element)
{
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = value.c_str();
    // Set before the children are appended, because pugixml would otherwise put the new text node
    // after them.
    if (!element.text.empty())
        node.text() = element.text.c_str();
    for (const XmlElement& child : element.children)
        AppendTo(node, child);
}

std::optional<bool> ParseFlag(std::string_view text)
{
    // Case counts: "True" gives nothing, which `ReadValue` turns into an error.
    text = Trim(text);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

template <class T>
void ReadValue(const XmlElement* element, T& field, std::optional<T> (*parse)(std::string_view))
{
    if (!element)
        return;
    // A child that is present but empty is not a missing one: for a number or a flag it throws.
    // The field is assigned only after parsing succeeds, so an error leaves its old value.
    const std::optional<T> value = parse(element->text);
    if (!value)
        throw std::runtime_error(fmt::format("<{}> cannot hold \"{}\"", element->name, element->text));
    field = *value;
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document, std::string_view rootName)
{
    pugi::xml_document tree;
    // Naming the encoding keeps pugixml from guessing it, and with no conversion its offsets count
    // bytes of `document`, as `LineAt` needs.
    const pugi::xml_parse_result result =
        tree.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error(fmt::format("the <{}> document is malformed in line {}: {}", rootName,
                                             LineAt(document, result.offset), result.description()));
    }
    DepthWalker walker;
    // Must come before `FromNode`, whose recursion is bounded only by this check.
    tree.document_element().traverse(walker);
    if (walker.tooDeep) {
        throw std::runtime_error(fmt::format("the <{}> document nests elements more than {} deep in line {}",
                                             rootName, kMaxDepth,
                                             LineAt(document, walker.tooDeep.offset_debug())));
    }

    XmlElement root = FromNode(tree.document_element());
    if (root.name != rootName)
        throw std::runtime_error(fmt::format("expected a <{}> document, not <{}>", rootName, root.name));
    return root;
}

std::string XmlElement::ToDocument() const
{
    pugi::xml_document tree;
    AppendTo(tree, *this);
    std::ostringstream out;
    // Written by hand to include the encoding; `format_no_declaration` keeps pugixml from adding a
    // second declaration.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    tree.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(out).str();
}

const XmlElement* XmlElement::Child(std::string_view childName) const
{
    // The first child of that name wins. As `Write` appends and never replaces, a name written
    // twice still reads as its first value. The pointer is into `children`, so adding a child may
    // invalidate it.
    const auto child = std::ranges::find(children, childName, &XmlElement::name);
    return child == children.end() ? nullptr : &*child;
}

const std::string* XmlElement::Attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return &value;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::Items(std::string_view listName, std::string_view itemName) const
{
    std::vector<const XmlElement*> items;
    if (const XmlElement* list = Child(listName)) {
        for (const XmlElement& item : list->children) {
            if (item.name == itemName)
                items.push_back(&item);
        }
    }
    return items;
}

void XmlElement::Read(std::string_view childName, int& field) const
{
    ReadValue(Child(childName), field, ParseNumber<int>);
}

void XmlElement::Read(std::string_view childName, float& field) const
{
    ReadValue(Child(childName), field, ParseNumber<float>);
}

void XmlElement::Read(std::string_view childName, bool& field) const
{
    ReadValue(Child(childName), field, ParseFlag);
}

void XmlElement::Read(std::string_view childName, std::string& field) const
{
    // The text is taken untrimmed, and an empty child does clear the field.
    if (const XmlElement* child = Child(childName))
        field = child->text;
}

XmlElement& XmlElement::Add(std::string childName)
{
    return children.emplace_back(XmlElement{.name = std::move(childName)});
}

void XmlElement::Write(std::string childName, int value)
{
    Write(std::move(childName), std::to_string(value));
}

void XmlElement::Write(std::string childName, float value)
{
    // fmt writes the shortest digits that read back as the same float: 0.1f becomes "0.1".
    Write(std::move(childName), fmt::format("{}", value));
}

void XmlElement::Write(std::string childName, bool value)
{
    // The literals pick the `const char*` overload. Without it they would convert to `bool` rather
    // than to `std::string`, and this function would call itself forever.
    Write(std::move(childName), value ? "true" : "false");
}

void XmlElement::Write(std::string childName, std::string value)
{
    Add(std::move(childName)).text = std::move(value);
}

} // namespace lf
