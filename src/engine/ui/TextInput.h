#pragma once

#include "engine/ui/Control.h"

namespace lf {

// A one-line field on a canvas. It takes typing from a click on it until Enter or a touch elsewhere;
// Backspace erases once for every press and every repeat of a held key.
// A text too long for the box shrinks a little and is then cut: while typing, its end shows.
class TextInput final : public Control {
public:
    explicit TextInput(Vec2 boxSize, std::string initialText = {}, const Picture* picture = nullptr);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    bool HasFocus() const { return m_hasFocus; }

    void Draw(Painter& painter) const override;

private:
    void OnClick() override { m_hasFocus = true; }
    void OnTouchOutside() override { m_hasFocus = false; }
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    float Padding() const { return size.y / 4; }

    std::string m_text; // the label shows as much of it as fits
    bool m_hasFocus = false;
};

} // namespace lf
