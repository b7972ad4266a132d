/*
 * Splits a number into decimal digits and hands each one to the `Number` at its index. `Bind` has
 * to run first: it collects the digits and builds the cap that `Capped` compares with.
 * `WritePadded` keeps the value it wrote, so that the next call can stop at the first digits that
 * agree; the two other public writers clear that value, because they change the row without it.
 */
#include "scoring/digits/DigitRow.h"

#include "scoring/digits/Number.h"

namespace lf {

int DigitRow::TopIndex(std::uint64_t value)
{
    int top = 0;
    // 907 goes to 90 and then 9, two divisions, so the answer is 2.
    for (; value >= 10; value /= 10)
        ++top;
    return top;
}

void DigitRow::Bind(const GameObject& display, int length)
{
    m_digits.reserve(length);
    for (int index = 0; index < length; ++index) {
        m_digits.push_back(display.FindChild<Number>("Num" + std::to_string(index)));
        m_allNines = m_allNines * 10 + 9;
    }
}

void DigitRow::Write(int top, std::uint64_t value) const
{
    for (int index = 0; index <= top; ++index, value /= 10)
        m_digits[index]->SetNumber(static_cast<int>(value % 10));
}

void DigitRow::WriteUnitsFirst(int top, std::uint64_t value)
{
    if (!Has(top))
        return;
    m_padded.reset();
    Write(top, value);
}

void DigitRow::WriteUnitsLast(int top, std::uint64_t value)
{
    if (!Has(top))
        return;
    m_padded.reset();
    // The units land on index `top` and the leading digit on 0.
    for (int index = top; index >= 0; --index, value /= 10)
        m_digits[index]->SetNumber(static_cast<int>(value % 10));
}

void DigitRow::WritePadded(std::uint64_t value)
{
    // Capping first keeps both values within the row, so `changed` cannot exceed its length.
    value = Capped(value);
    const int top = TopIndex(value);
    if (Length() == 0)
        return;
    // The score is padded again for every soul that pays, and mostly only its last digits change.
    int changed = Length();
    if (m_padded) {
        changed = 0;
        // Counts digits from the units until the rest agree: from 1299 to 1302 the pairs
        // 1302/1299, 130/129 and 13/12 differ and 1/1 ends it, so three are written. Equal values
        // give 0, and `Write(-1)` touches nothing.
        for (std::uint64_t now = value, before = *m_padded; now != before; now /= 10, before /= 10)
            ++changed;
    }
    Write(changed - 1, value);
    if (!m_padded || TopIndex(*m_padded) != top) {
        for (int index = 0; index < Length(); ++index)
            m_digits[index]->SetDimmed(index > top);
    }
    m_padded = value;
}

void DigitRow::SetVisibleFrom(int first, bool isVisible) const
{
    for (int index = first; index < Length(); ++index)
        m_digits[index]->VisibleNum(isVisible);
}

} // namespace lf
