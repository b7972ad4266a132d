/*
 * Keeps a count and lays its digits out along x. Every number passes through `SetNumber`, which
 * caps it, has `EnableNumber` place and show as many digits as it needs, and then has `SetNum`
 * write their values. The alignment decides both the places and the order of writing, so the two
 * steps must agree on it: right aligned, index 0 is the leading digit, otherwise the units.
 * `Awake` has to bind the digits and collect the commas before any of this.
 */
#include "scoring/digits/NewNumbers.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Thousands.h"
#include "scoring/digits/Number.h"

namespace lf {

void NewNumbers::Awake()
{
    m_digits.Bind(gameObject, DigitRow::kScoreLength);
    for (int index = 0; index < kCommaCount; ++index) {
        // A missing comma is skipped. If none is found the list stays empty, and `EnableNumber`
        // then uses the plain layout.
        if (const Ref<SpriteRenderer> comma = FindChild<SpriteRenderer>("Comma" + std::to_string(index)))
            m_commas.push_back(comma);
    }
}

void NewNumbers::Start()
{
    HideCommasFrom(0);
    m_digits.SetVisibleFrom(1, false);
    m_digits[0].SetPos({});
    // Comes last, so that the object is already laid out when something switches it on again.
    if (disableAfterStart)
        gameObject.SetActive(false);
}

void NewNumbers::MinusCount(int num)
{
    if (score == 0)
        return;
    const auto loss = static_cast<std::uint64_t>(num);
    // Compared before subtracting, because the unsigned difference would wrap: 5 less 8 gives 0.
    SetCount(score < loss ? 0 : score - loss);
}

void NewNumbers::SetCount(std::uint64_t count)
{
    score = count;
    SetNumber(score);
}

void NewNumbers::SetNumber(std::uint64_t num)
{
    // The length is taken from the capped value, so `top` always fits a row that has been bound.
    const std::uint64_t shown = m_digits.Capped(num);
    const int top = DigitRow::TopIndex(shown);
    EnableNumber(top);
    SetNum(top, shown);
}

void NewNumbers::EnableNumber(int numCount)
{
    // Digits left over from a longer number go dark here; digit 0 is spared even if `numCount` is
    // negative.
    m_digits.SetVisibleFrom(std::max(numCount, 0) + 1, false);
    if (alignRight && !m_commas.empty()) {
        LayOutGrouped(numCount);
        return;
    }
    // Starts one step to the right of digit 0, since `DigitX` steps before it places. With
    // `numCount` 2 it starts at 0.9, and the digits land on 0, -0.9 and -1.8.
    float x = alignCenter && !alignRight ? static_cast<float>(numCount) * 0.5f * spaceCount : 0;
    for (int index = 0; index <= numCount; ++index) {
        x = DigitX(index, numCount, x);
        SetNumPos(index, {x, 0, 0});
    }
}

float NewNumbers::DigitX(int index, int top, float previous) const
{
    if (alignRight)
        return static_cast<float>(index - top) * spaceCount;
    // Centred, each digit steps on from the one before, so the row keeps the small drift of its sums.
    if (alignCenter)
        return previous - spaceCount;
    return static_cast<float>(top - index) * spaceCount;
}

void NewNumbers::LayOutGrouped(int top)
{
    // Cell by cell leftwards from the right edge of the units, which stand on the origin.
    const std::string grouped = WithThousandsSeparators(std::string(std::max(top, 0) + 1, '0'));
    float right = spaceCount / 2;
    int digit = top;
    int comma = 0;
    for (auto cell = grouped.rbegin(); cell != grouped.rend(); ++cell) {
        const bool isComma = *cell == ',';
        const float width = isComma ? commaSpace : spaceCount;
        const Vec3 place{right - width / 2, 0, 0};
        right -= width;
        if (!isComma) {
            SetNumPos(digit--, place);
        } else if (comma < std::ssize(m_commas)) {
            m_commas[comma]->transform.SetLocalPosition(place);
            m_commas[comma++]->SetEnabled(true);
        }
    }
    // A shorter number needs fewer commas than the last one may have shown.
    HideCommasFrom(comma);
}

void NewNumbers::HideCommasFrom(int first) const
{
    for (int comma = first; comma < std::ssize(m_commas); ++comma)
        m_commas[comma]->SetEnabled(false);
}

void NewNumbers::SetNum(int state, std::uint64_t num)
{
    // Right aligned, digit 0 is the leftmost; otherwise it is the rightmost.
    if (alignRight)
        m_digits.WriteUnitsLast(state, num);
    else
        m_digits.WriteUnitsFirst(state, num);
}

void NewNumbers::SetNumPos(int numCount, Vec3 pos)
{
    // `EnableNumber` takes any count, so places beyond the row are passed over here.
    if (!m_digits.Has(numCount))
        return;
    m_digits[numCount].SetPos(pos);
    m_digits[numCount].VisibleNum(true);
}

} // namespace lf
