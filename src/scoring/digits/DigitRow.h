#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace lf {

class Number;

// The digits of one display: the `Number`s of the children "Num0", "Num1" and so on.
class DigitRow {
public:
    static constexpr int kScoreLength = 14;

    // The index of the most significant digit of `value`; 0 for the units.
    static int TopIndex(std::uint64_t value);

    void Bind(const GameObject& display, int length);

    Number& operator[](int index) const;
    bool Has(int index) const { return index >= 0 && index < Length(); }
    int Length() const { return static_cast<int>(m_digits.size()); }
    // A value too large for the row reads as all nines.
    std::uint64_t Capped(std::uint64_t value) const { return value < m_allNines ? value : m_allNines; }

    // Write digits 0 to `top`; nothing if the row has no such digit.
    void WriteUnitsFirst(int top, std::uint64_t value) const;
    void WriteUnitsLast(int top, std::uint64_t value) const;
    // Fills the whole row, with dim zeros in front.
    void WritePadded(std::uint64_t value) const;

    // From digit `first` to the end of the row.
    void SetVisibleFrom(int first, bool isVisible) const;

private:
    std::vector<Ref<Number>> m_digits;
    std::uint64_t m_allNines = 0;
};

} // namespace lf
