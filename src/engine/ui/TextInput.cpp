#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace lf {

TextInput::TextInput(Vec2 boxSize, std::string initialText, const Picture* picture)
    : Control(boxSize, std::move(initialText), picture)
{
    label.style.align = Align::Left;
}

void TextInput::Draw(Painter& painter) const
{
    Control::Draw(painter);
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
    Control::Update();
    if (!m_hasFocus)
        return;
    if (Input::WasPressed(Key::Backspace))
        Utf8::RemoveLast(label.text);
    label.text += Input::TypedText();
    if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::KeypadEnter))
        m_hasFocus = false;
}

// A text that is too long for the box shrinks to fit.
void TextInput::LateUpdate()
{
    const float room = size.x - 2 * Padding();
    const float width = label.PreferredWidth();
    label.transform.SetLocalXY({-room / 2, 0});
    label.transform.SetLocalScale(width > room ? room / width : 1);
}

} // namespace lf
