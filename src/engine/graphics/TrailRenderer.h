#pragma once

#include "engine/graphics/Renderer.h"

namespace lf {

// A ribbon along the object's last positions that narrows and fades towards its end. The top of the
// material's picture lies at the head. It starts anew whenever the object is activated.
class TrailRenderer final : public Renderer {
public:
    static constexpr int kMostFrames = 32;

    int frames = 12; // how far back it reaches
    float width = 0.2f;

    // For after a jump.
    void Clear() { m_points.clear(); }

    void Draw(Painter& painter) const override;

private:
    void Awake() override { m_points.reserve(kMostFrames); }
    void OnEnable() override;
    void LateUpdate() override;

    std::vector<Vec3> m_points; // in the world, oldest first
};

} // namespace lf
