/*
 * Follows each finger from landing to lift and publishes the result once a frame. `BeginFrame`
 * drops lifted fingers and resets phases, `Apply` moves the rest on, and `EndFrame` sorts them
 * into touches for the game or actions of widgets. A finger belongs to one of the two from its
 * landing on, whatever it slides over later.
 */
#include "engine/input/TouchTracker.h"

#include "engine/graphics/Screen.h"
#include "engine/input/TouchWidget.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace lf {
namespace {

constexpr float kTapReach = 0.05f;       // of the screen's width
constexpr double kTapSeriesPause = 0.35; // seconds

Vec2 ToPixels(Vec2 place)
{
    // Flips y: a place at the top, y = 0, becomes `kHeight`, and the bottom, y = 1, becomes 0.
    return {place.x * Screen::kWidth, (1 - place.y) * Screen::kHeight};
}

bool IsSameSpot(Vec2 a, Vec2 b)
{
    return Length(a - b) <= kTapReach * Screen::kWidth;
}

} // namespace

void TouchTracker::BeginFrame()
{
    std::erase_if(m_fingers, [](const Finger& finger) { return finger.touch.IsLifted(); });
    for (Finger& finger : m_fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = {};
    }
}

bool TouchTracker::Apply(const FingerEvent& event)
{
    const Vec2 position = ToPixels(event.place);
    const auto finger =
        std::ranges::find(m_fingers, event.finger, [](const Finger& known) { return known.touch.fingerId; });
    // Moves and lifts of an unknown finger are dropped, as after a captured press or `CancelAll`.
    if (finger == m_fingers.end()) {
        if (event.kind == FingerEvent::Kind::Down)
            Land(event.finger, position);
        return true;
    }
    // A finger id that lands again in the frame of its lift also waits here, until `BeginFrame`
    // has erased the old entry.
    if (finger->touch.phase == TouchPhase::Began || finger->touch.IsLifted())
        return false;

    // A lift at a new place takes two frames: this marks it `Moved` and the event waits; next
    // frame the position is unchanged, so it goes on to `Lift`.
    Move(*finger, position);
    if (event.kind != FingerEvent::Kind::Up)
        return true;
    // Swipes are summed from `Moved` frames, so the last stretch gets one before the lift.
    if (finger->touch.phase == TouchPhase::Moved)
        return false;
    Lift(*finger);
    return true;
}

void TouchTracker::Land(int fingerId, Vec2 position)
{
    // After a drag the recorded count is 0, so a quick landing on that spot starts again at 0 + 1
    // = 1.
    const bool continuesSeries =
        Time::Now() - m_lastTap.time <= kTapSeriesPause && IsSameSpot(position, m_lastTap.position);
    const Ref<TouchWidget> widget = TouchWidget::At(position);
    m_fingers.push_back({
        .touch = {.fingerId = fingerId,
                  .position = position,
                  .tapCount = continuesSeries ? m_lastTap.count + 1 : 1},
        .landing = position,
        .landedOnWidget = static_cast<bool>(widget),
        .widget = widget,
    });
}

void TouchTracker::Move(Finger& finger, Vec2 position)
{
    Touch& touch = finger.touch;
    if (position == touch.position)
        return;
    touch.phase = TouchPhase::Moved;
    // Several moves may arrive in one frame, so the delta adds up.
    touch.delta += position - touch.position;
    touch.position = position;
    if (!IsSameSpot(position, finger.landing))
        touch.tapCount = 0;
}

void TouchTracker::Lift(Finger& finger)
{
    finger.touch.phase = TouchPhase::Ended;
    m_lastTap = {finger.touch.position, Time::Now(), finger.touch.tapCount};
}

void TouchTracker::CancelAll()
{
    // The game has not seen these yet, and must never see an end without a beginning.
    std::erase_if(m_fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Began; });
    for (Finger& finger : m_fingers) {
        finger.touch.phase = TouchPhase::Cancelled;
        finger.touch.tapCount = 0;
    }
}

void TouchTracker::EndFrame()
{
    m_touches.clear();
    m_widgetActions.clear();
    for (Finger& finger : m_fingers) {
        const Touch& touch = finger.touch;
        if (!finger.landedOnWidget) {
            m_touches.push_back(touch);
        } else if (finger.widget && !touch.IsLifted() && finger.widget->IsListening() &&
                   finger.widget->Covers(touch.position)) {
            m_widgetActions.push_back(finger.widget->action);
        } else {
            // Forgotten for good: sliding back on does not press again, and `landedOnWidget` still
            // hides the finger.
            finger.widget = nullptr;
        }
    }
}

} // namespace lf
