#pragma once

#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <span>
#include <vector>

namespace lf {

class TouchWidget;

// Turns finger events into touches with phases and tap counts, and into presses of touch widgets.
class TouchTracker {
public:
    void BeginFrame();
    // Returns false for an event that must wait a frame, because it would hide the finger's phase.
    bool Apply(const FingerEvent& event);
    void CancelAll();
    void EndFrame();

    std::span<const Touch> Touches() const { return m_touches; }
    std::span<const Action> WidgetActions() const { return m_widgetActions; }

private:
    struct Finger {
        Touch touch;
        Vec2 landing;
        bool landedOnWidget = false;
        Ref<TouchWidget> widget;
    };
    struct Tap {
        Vec2 position;
        double time = 0;
        int count = 0;
    };

    void Land(int fingerId, Vec2 position);
    static void Move(Finger& finger, Vec2 position);
    void Lift(Finger& finger);

    std::vector<Finger> m_fingers;
    Tap m_lastTap;
    std::vector<Touch> m_touches;
    std::vector<Action> m_widgetActions;
};

} // namespace lf
