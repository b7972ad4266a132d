/*
 * Parses a sorting layer's name into the integer rank by which `ScenePainter` orders renderers.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/Log.h"

#include <charconv>

namespace lf {

void Renderer::SetSortingLayer(std::string_view name)
{
    // Set first, because `from_chars` leaves its target alone when no number can be read.
    m_sortingLayer = 0;
    if (name == "Default")
        return;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), m_sortingLayer);
    if (error != std::errc() || end != name.end())
        Log::Error("\"{}\": there is no sorting layer \"{}\"", gameObject.name, name);
}

} // namespace lf
