#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveSet.h"

namespace lf {

// A perspective view along its object's z axis. Cameras draw in order of `depth`, each over the last.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    // The live camera whose object carries `kMainTag`. The answer is kept until a camera is enabled or
    // disabled, or the one found loses the tag: tag the main camera before enabling it.
    static Ref<Camera> Main();

    float fieldOfView = 60; // vertical, in degrees
    float nearPlane = 0.3f;
    // No camera is orthographic; quad sprites size themselves by this.
    float orthographicSize = 5;
    Rect rect{0, 0, 1, 1}; // in fractions of the screen
    float depth = 0;
    // Without one, what earlier cameras drew shows through.
    std::optional<Color> clearColor;
    LayerMask cullingMask = kAllLayers;

    // Screen points are in the pixels of Screen.h.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;
    // The point of the world at depth `z` that is seen at `screenPoint`.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint, float z = 0) const;

    Affine WorldToView() const;
    // `rect` in screen pixels.
    Rect PixelRect() const;
    // The screen pixels that one unit covers at a distance of one.
    float FocalLength() const;

private:
    void OnEnable() override { m_live.Join(*this); }
    void OnDisable() override { m_live.Leave(); }

    LiveSet<Camera> m_live;
};

} // namespace lf
