/*
 * Turns touches into clicks for the widgets built on it. `Update` remembers a finger that begins
 * inside the box, `Draw` darkens the box while one is remembered, and lifting that finger inside
 * calls `OnClick`.
 */
#include "engine/ui/Control.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace lf {
namespace {

constexpr float kTextToBoxHeight = 0.55f;
constexpr Color kPlainBox{0.2f, 0.18f, 0.28f};
constexpr Color kPressed{0.7f, 0.7f, 0.7f};

} // namespace

Control::Control(Vec2 boxSize, std::string text, const Picture* picture)
    : Image(boxSize, picture),
      label(gameObject.AddChild("Text").AddComponent<Label>(
          std::move(text), TextStyle{.size = boxSize.y * kTextToBoxHeight, .isRich = false}))
{
    if (!picture)
        color = kPlainBox;
}

void Control::Draw(Painter& painter) const
{
    DrawBox(painter, Rect::Centred(size), material.picture, m_finger ? color * kPressed : color);
}

void Control::OnDisable()
{
    // The lift may go unseen while disabled, and a finger kept here would leave the box drawn as
    // pressed.
    m_finger.reset();
    Image::OnDisable();
}

void Control::Update()
{
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // The latest finger to land inside takes over, so lifting an earlier one no longer
            // clicks.
            if (Covers(touch.position))
                m_finger = touch.fingerId;
            else
                OnTouchOutside();
        } else if (touch.IsLifted() && m_finger == touch.fingerId) {
            m_finger.reset();
            // A touch that is lifted in any phase other than `Ended` lets go of the box without a
            // click.
            if (touch.phase == TouchPhase::Ended && Covers(touch.position))
                OnClick();
        }
    }
}

bool Control::Covers(Vec2 screenPoint) const
{
    // There must be a canvas at or above this object, since the result of `Of` is used unchecked.
    const Vec3 point = Canvas::Of(gameObject)->ScreenToWorldPoint(screenPoint);
    return Rect::Centred(size).Contains(transform.ToLocal(point));
}

} // namespace lf
