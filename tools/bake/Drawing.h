#pragma once

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace lf::bake {

inline constexpr double kSvgUnitsPerWorldUnit = 100;

// A rectangle in SVG units, from the top left.
struct Box {
    glm::dvec2 corner, size;
};

// An SVG file as docs/art.md describes it: one picture, or a sheet of pieces.
class Drawing {
public:
    // Throws the reason when `svg` breaks the rules. `closeUp` picks one of the finer densities of
    // `data-close` instead of the drawing's own, counting from 0.
    explicit Drawing(const std::string& svg, int closeUp = -1);

    Box ViewBox() const { return m_viewBox; }
    double TexelsPerSvgUnit() const { return m_density / kSvgUnitsPerWorldUnit; }
    // How many finer renderings it asks for, for where it is seen magnified.
    int CloseUps() const { return static_cast<int>(m_closeDensities.size()); }
    bool IsTile() const { return m_document.document_element().attribute("data-tile").as_bool(); }
    // The pivot of each piece by its name; empty unless this is a sheet.
    const std::map<std::string, glm::dvec2>& Pieces() const { return m_pieces; }

    // An SVG that shows `box` of one piece, or with no name of the whole drawing, at a size in texels.
    std::string View(const std::string& piece, Box box, glm::ivec2 texels) const;

private:
    pugi::xml_document m_document;
    Box m_viewBox;
    double m_density;
    std::vector<double> m_closeDensities; // rising
    std::map<std::string, glm::dvec2> m_pieces;
};

} // namespace lf::bake
