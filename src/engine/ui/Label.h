#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/text/TextLayout.h"

namespace lf {

// UTF-8 text at its object's origin, in the world or on a canvas. It is sharp at any size, and can be
// measured with no display.
class Label final : public Renderer {
public:
    explicit Label(std::string shownText = {}, TextStyle textStyle = {}, Color textColor = {})
        : text(std::move(shownText)), style(textStyle), color(textColor)
    {
    }

    // Any of these may change at any time. The alpha of `color` fades outline and shadow too.
    std::string text;
    TextStyle style;
    Color color;

    float outlineWidth = 0; // a fraction of the size; 0.06 lifts text off a busy picture
    Color outlineColor{0, 0, 0};
    Vec2 shadowOffset; // likewise a fraction of the size; with none there is no shadow
    Color shadowColor{0, 0, 0, 0.6f};

    // In local units. An empty text is one line high.
    Rect Bounds() const { return Layout().bounds; }
    float PreferredWidth() const { return Bounds().width; }
    float PreferredHeight() const { return Bounds().height; }

    void Draw(Painter& painter) const override;

private:
    // A layout, and what it was made from.
    struct Setting {
        std::string text;
        TextStyle style;
        TextLayout layout;
    };

    const TextLayout& Layout() const;

    mutable std::optional<Setting> m_setting;
};

} // namespace lf
