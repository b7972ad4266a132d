#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace lf {

// Remembers the viewport that its camera has before any fitting to a screen's safe area. The picture is
// letterboxed, so all of it is safe and the ratio never changes by itself.
class SafeAreaCameraAdjuster final : public Component {
public:
    static inline Event<float> SafeAreaRatioChangedEvent;

    Rect UnscaledRect() const { return m_unscaledRect; }
    // Also becomes the camera's viewport.
    void SetUnscaledRect(Rect rect);

private:
    void Awake() override;

    Rect m_unscaledRect{0, 0, 1, 1};
};

} // namespace lf
