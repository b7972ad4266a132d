#include "scoring/digits/DigitRow.h"

#include "scoring/digits/Number.h"

namespace lf {

int DigitRow::TopIndex(std::uint64_t value)
{
    int top = 0;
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

Number& DigitRow::operator[](int index) const
{
    return *m_digits.at(index);
}

void DigitRow::WriteUnitsFirst(int top, std::uint64_t value) const
{
    if (!Has(top))
        return;
    for (int index = 0; index <= top; ++index, value /= 10)
        m_digits[index]->SetNumber(static_cast<int>(value % 10));
}

void DigitRow::WriteUnitsLast(int top, std::uint64_t value) const
{
    if (!Has(top))
        return;
    for (int index = top; index >= 0; --index, value /= 10)
        m_digits[index]->SetNumber(static_cast<int>(value % 10));
}

void DigitRow::WritePadded(std::uint64_t value) const
{
    value = Capped(value);
    WriteUnitsFirst(Length() - 1, value);
    const int top = TopIndex(value);
    for (int index = 0; index < Length(); ++index)
        m_digits[index]->SetDimmed(index > top);
}

void DigitRow::SetVisibleFrom(int first, bool isVisible) const
{
    for (int index = first; index < Length(); ++index)
        m_digits[index]->VisibleNum(isVisible);
}

} // namespace lf
