#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace lf::bake {

// Where rectangles go on one page.
struct PagePlan {
    struct Place {
        std::size_t index; // of the rectangle
        glm::ivec2 corner;
    };

    glm::ivec2 size{0};
    std::vector<Place> places;
};

// Spreads rectangles over few, small pages of at most 2048 square. A larger one gets a page to itself.
std::vector<PagePlan> PlanPages(const std::vector<glm::ivec2>& sizes);

} // namespace lf::bake
