#pragma once

#include "engine/graphics/DrawList.h"

#include <compare>

namespace lf {

class Camera;
class Renderer;

// Turns the live cameras and renderers into a draw list. It needs no display.
class ScenePainter {
public:
    // `pixelScale` is the number of display pixels to one screen pixel. The list holds until the next call.
    const DrawList& Paint(float pixelScale);

private:
    struct Item {
        int layer;
        int order;
        float nearness;
        std::uint64_t age;
        const Renderer* renderer;

        auto operator<=>(const Item&) const = default;
    };

    void PaintView(const Camera& camera, float pixelScale);

    // Members, so that their storage lasts from frame to frame.
    DrawList m_list;
    std::vector<Camera*> m_cameras;
    std::vector<Item> m_items;
};

} // namespace lf
