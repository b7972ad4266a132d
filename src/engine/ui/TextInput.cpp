/*
 * Edits a line of text while focused and fits it into the box. `Update` changes `m_text`, then
 * `LateUpdate` derives the label's text and scale from it, so the label may hold less than the
 * full text.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace lf {

TextInput::TextInput(Vec2 boxSize, std::string initialText, const Picture* picture)
    : Control(boxSize, initialText, picture), m_text(std::move(initialText))
{
    label.style.align = Align::Left;
}

void TextInput::Draw(Painter& painter) const
{
    Control::Draw(painter);
    // The caret shows for the first 0.6 of each second.
    const bool caretIsLit = std::fmod(Time::Now(), 1) < 0.6;
    if (m_hasFocus && caretIsLit) {
        const float x =
            label.transform.LocalPosition().x + label.PreferredWidth() * label.transform.LocalScale().x;
        const float height = label.style.size;
        DrawBox(painter, {x, -height / 2, height / 10, height}, nullptr, label.color);
    }
}

void TextInput::OnDisable()
{
    m_hasFocus = false;
    Control::OnDisable();
}

void TextInput::Update()
{
    // Touches come first, so a click in this frame already lets its typing in and a touch
    // elsewhere already keeps it out.
    Control::Update();
    if (!m_hasFocus)
        return;
    // A script presses the key itself; the real keyboard types it (see `TextEvent`), never both.
    if (Input::WasPressed(Key::Backspace))
        Utf8::RemoveLast(m_text);
    for (const char typed : Input::TypedText()) {
        if (typed == TextEvent::kErase)
            Utf8::RemoveLast(m_text);
        else
            m_text += typed;
    }
    // Checked after the typing, so that characters arriving in the same frame as Enter are kept.
    if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::KeypadEnter))
        m_hasFocus = false;
}

void TextInput::LateUpdate()
{
    constexpr float kSmallestScale = 0.75f; // any smaller, and the text is too small to read
    const float room = size.x - 2 * Padding();
    // The whole text goes in first because the width must be measured before any cut.
    label.text = m_text;
    const float width = label.PreferredWidth();
    // In a 200 by 40 box the room is 180. A width of 200 shrinks to 0.9 and fits; a width of 300
    // would need 0.6, so it stops at 0.75 and is cut to 180 / 0.75 = 240 unscaled units.
    const float scale = width > room ? std::max(room / width, kSmallestScale) : 1;
    if (width * scale > room)
        label.text = CutToWidth(m_text, label.style, room / scale, m_hasFocus);
    label.transform.SetLocalXY({-room / 2, 0});
    label.transform.SetLocalScale(scale);
}

} // namespace lf
