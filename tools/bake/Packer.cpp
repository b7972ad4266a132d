/*
 * Packs rectangles onto pages with a skyline, tallest first. Those too large to share a page are
 * planned at once; the rest wait as indices into the caller's sizes, and each round fills one page
 * and strikes off what it placed. A page is filled at full width, then refilled narrower with the
 * same rectangles to find the smallest area.
 */
#include "Packer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <optional>

namespace lf::bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kWidthStep = 64;

// A page that fills from the top, knowing only how deep each column is taken.
class Skyline {
public:
    explicit Skyline(int width) : m_depths(width) {}

    // Takes the highest free place, if there is one.
    std::optional<glm::ivec2> Take(glm::ivec2 size)
    {
        std::optional<glm::ivec2> best;
        for (int x = 0; x + size.x <= std::ssize(m_depths); ++x) {
            // Where the left neighbour is as deep, starting there rests no lower, so only the
            // first column of each step is tried: depths 5 5 2 2 leave x = 0 and x = 2.
            if (x > 0 && m_depths[x] == m_depths[x - 1])
                continue;
            const int y = *std::max_element(m_depths.begin() + x, m_depths.begin() + x + size.x);
            if (y + size.y <= kPageSide && (!best || y < best->y))
                best = {x, y};
        }
        // Any gap underneath is given up: columns 3 and 1 deep, under a rectangle 2 wide and 4
        // high, both become 7.
        if (best)
            std::fill_n(m_depths.begin() + best->x, size.x, best->y + size.y);
        return best;
    }

private:
    std::vector<int> m_depths;
};

PagePlan FillPage(const std::vector<glm::ivec2>& sizes, const std::vector<std::size_t>& waiting, int width)
{
    PagePlan page;
    Skyline skyline(width);
    for (const std::size_t index : waiting) {
        if (const auto corner = skyline.Take(sizes[index])) {
            page.places.push_back({index, *corner});
            page.size = glm::max(page.size, *corner + sizes[index]);
        }
    }
    return page;
}

// Fills the widest page, then looks for a width that holds the same rectangles in less room.
PagePlan BestPage(const std::vector<glm::ivec2>& sizes, const std::vector<std::size_t>& waiting)
{
    PagePlan best = FillPage(sizes, waiting, kPageSide);
    std::vector<std::size_t> chosen;
    for (const PagePlan::Place& place : best.places)
        chosen.push_back(place.index);

    for (int width = kPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        PagePlan page = FillPage(sizes, chosen, width);
        if (page.places.size() == chosen.size() && page.size.x * page.size.y < best.size.x * best.size.y)
            best = std::move(page);
    }
    return best;
}

} // namespace

std::vector<PagePlan> PlanPages(const std::vector<glm::ivec2>& sizes)
{
    std::vector<PagePlan> pages;
    std::vector<std::size_t> waiting;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        if (sizes[index].x > kPageSide || sizes[index].y > kPageSide)
            pages.push_back({sizes[index], {{index, {0, 0}}}});
        else
            waiting.push_back(index);
    }

    std::ranges::stable_sort(waiting, std::greater(), [&](std::size_t index) { return sizes[index].y; });
    // Whatever waits fits an empty page, so each round places at least the first and the loop
    // ends.
    while (!waiting.empty()) {
        pages.push_back(BestPage(sizes, waiting));
        for (const PagePlan::Place& place : pages.back().places)
            std::erase(waiting, place.index);
    }
    return pages;
}

} // namespace lf::bake
