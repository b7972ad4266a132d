/*
 * Lays out number displays as rows of textured digits, with "Num0" as the units and higher places
 * to its left. One helper builds the row for all three displays; they differ in the length of the
 * row, where the units stand, and whether the pitch comes from the spacing or from the object's
 * scale. The component that drives a display is added after its digits exist.
 */
#include "scenes/common/Digits.h"

#include "core/sprites/Sprite_.h"
#include "engine/graphics/MeshRenderer.h"
#include "scoring/digits/NewNumbers.h"
#include "scoring/digits/Number.h"
#include "scoring/digits/NumberRender.h"

namespace lf {
namespace {

// A strip's index also picks its width in `Number::kCellWidths`, so the two tables must keep the
// same order.
struct Strip {
    const char* picture;
    float height; // in pixels
};

// By `Number::numSizeIndex`.
constexpr Strip kStrips[] = {{"hud/digits_large", 128},
                             {"hud/digits_medium", 64},
                             {"hud/digits_small", 44},
                             {"hud/digits_popup", 44},
                             {"hud/digits_popup_small", 30}};

// A cell has empty margins, which neighbours share.
constexpr float kAdvancePerCell = 0.76f;
// What `Sprite_::defCameraPixels` pixels span, in units.
constexpr float kCameraSpan = 10;

// The smallest strip that is still sharp at this size.
int StripFor(const DigitStyle& style)
{
    if (style.outlined)
        return style.pitch > 0.2f ? 3 : 4;
    // The limits are exclusive: a pitch of exactly 0.3 takes the medium strip, and 0.16 the small
    // one.
    return style.pitch > 0.3f ? 0 : style.pitch > 0.16f ? 1 : 2;
}

// The children "Num0" on, leftwards from `unitsX`. `localPitch` is the style's pitch in the object's units.
void AddDigits(GameObject& object, int count, float unitsX, float localPitch, const DigitStyle& style)
{
    const int strip = StripFor(style);
    const float cellWidth = Number::kCellWidths[strip];
    const Picture* picture = FindPicture(kStrips[strip].picture);
    for (int index = 0; index < count; ++index) {
        const float x = unitsX - localPitch * static_cast<float>(index);
        GameObject& digit = object.AddChild("Num" + std::to_string(index), {x, 0, 0});
        digit.AddComponent<MeshRenderer>();

        Sprite_& sprite = digit.AddComponent<Sprite_>();
        sprite.spriteMaterial = {.picture = picture, .color = style.color};
        sprite.spriteSize = {cellWidth, kStrips[strip].height};
        sprite.spriteOrientation = Sprite_::SpriteOrientation::MiddleCenter;
        // Makes a cell `localPitch / 0.76` wide. At a pitch of 0.3 that is about 0.395, so
        // neighbouring cells overlap by about 0.095, which is their empty margin. The pitch must
        // not be zero.
        sprite.defCameraPixels = kCameraSpan * cellWidth * kAdvancePerCell / localPitch;

        Number& number = digit.AddComponent<Number>();
        // Must be the strip whose picture and cell width were used above.
        number.numSizeIndex = strip;
        number.sortingLayerName = style.sorting.layer;
        number.sortingOrder = style.sorting.order;
    }
}

} // namespace

NewNumbers& AddNewNumbers(GameObject& object, DigitAlign align, const DigitStyle& style)
{
    // Digits are spaced `spaceCount` apart locally, and this scale turns that into the wanted
    // pitch. The strip is still chosen by the final pitch.
    object.transform.SetLocalScale(style.pitch / NewNumbers::spaceCount);
    AddDigits(object, DigitRow::kScoreLength, 0, NewNumbers::spaceCount, style);
    if (!style.comma.empty()) {
        for (int index = 0; index < NewNumbers::kCommaCount; ++index) {
            AddSpriteChild(object, "Comma" + std::to_string(index), style.comma, {}, style.sorting).color =
                style.color;
        }
    }
    NewNumbers& numbers = object.AddComponent<NewNumbers>();
    // Left alignment is the case where both flags are false.
    numbers.alignRight = align == DigitAlign::Right;
    numbers.alignCenter = align == DigitAlign::Centre;
    return numbers;
}

NumberRender& AddNumberRender(GameObject& object, const DigitStyle& style)
{
    // Starting one pitch to the right puts the place of "Num1" on the origin: 0.3 - 0.3 * 1 = 0.
    AddDigits(object, NumberRender::kLength, style.pitch, style.pitch, style);
    // A pop-up is seen for a frame before it is told its number.
    for (MeshRenderer* digit : object.GetComponentsInChildren<MeshRenderer>())
        digit->SetEnabled(false);
    return object.AddComponent<NumberRender>();
}

// Adds no driving component to `object`, and a comma in the style has no effect.
void AddScoreDigits(GameObject& object, const DigitStyle& style)
{
    AddDigits(object, DigitRow::kScoreLength, 0, style.pitch, style);
}

} // namespace lf
