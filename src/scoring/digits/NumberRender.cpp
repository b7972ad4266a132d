#include "scoring/digits/NumberRender.h"

#include "scoring/digits/Number.h"

namespace lf {

void NumberRender::SetNumber(int num)
{
    const int shown = static_cast<int>(m_digits.Capped(num));
    const int top = DigitRow::TopIndex(shown);
    for (int index = 0; index < kLength; ++index)
        m_digits[index].VisibleNum(index <= top);
    SetNum(top, shown);
}

void NumberRender::SetNum(int state, int num)
{
    m_digits.WriteUnitsFirst(state, num);
}

} // namespace lf
