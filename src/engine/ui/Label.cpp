/*
 * Draws text glyph by glyph with pictures from the shared atlas. `Layout` keeps the last
 * arrangement, which both `Draw` and the measuring methods use, and `Draw` paints shadow, outline
 * and letters in that order.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr float kWidestOutline = 0.25f;

} // namespace

void Label::Draw(Painter& painter) const
{
    // The label's own alpha is capped at 1 before the groups fade it, so an alpha above 1 cannot
    // cancel part of a fade.
    const float alpha = std::min(color.a * material.color.a, 1.0f) * CanvasGroup::AlphaOf(gameObject);
    if (alpha <= 0 || text.empty())
        return;

    const TextLayout& layout = Layout();
    // Glyphs are picked for their size in pixels on the painter, while their places below stay in
    // local units.
    const int size = GlyphAtlas::SizeFor(style.size * painter.PixelsPerUnit());
    // Rounded up so that a thin outline still gets a pixel: 0.06 of size 40 is 2.4, which becomes
    // 3.
    const int outline = int(std::ceil(std::clamp(outlineWidth, 0.0f, kWidestOutline) * float(size)));
    const Color tint = material.color.WithAlpha(alpha);

    const auto drawGlyph = [&](const TextLayout::Glyph& glyph, int fattening, Vec2 offset, Color ink) {
        const Picture& picture =
            GlyphAtlas::Shared().Find({&Font::Get(glyph.face), glyph.code, size, fattening});
        const Vec2 corner = glyph.pen + (picture.bounds.Min() + offset) * style.size;
        const Vec2 extent = picture.bounds.Size() * style.size;
        painter.DrawPicture(picture, {corner.x, corner.y, extent.x, extent.y}, ink * tint, material.blend);
    };

    // Layer by layer, so that no outline covers a neighbouring letter.
    if (shadowOffset != Vec2()) {
        // The shadow is fattened like the outline, so it matches the shape of the outlined letter.
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            drawGlyph(glyph, outline, shadowOffset, shadowColor);
    }
    if (outline > 0) {
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            drawGlyph(glyph, outline, {}, outlineColor);
    }
    // The alpha is already in `tint`; leaving it in the ink too would apply it twice.
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        drawGlyph(glyph, 0, {}, glyph.color.value_or(color).WithAlpha(1));
}

const TextLayout& Label::Layout() const
{
    // Comparing with the kept copies lets callers change the public fields freely. The returned
    // reference holds only until a call that finds them changed.
    if (!m_setting || m_setting->text != text || m_setting->style != style)
        m_setting = {text, style, LayOutText(text, style)};
    return m_setting->layout;
}

} // namespace lf
