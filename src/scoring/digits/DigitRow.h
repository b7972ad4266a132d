#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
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

    // Every pop-up goes through its digits in every frame, so this stays inline.
    Number& operator[](int index) const { return *m_digits.at(index); }
    bool Has(int index) const { return index >= 0 && index < Length(); }
    int Length() const { return static_cast<int>(m_digits.size()); }
    // A value too large for the row reads as all nines.
    std::uint64_t Capped(std::uint64_t value) const { return value < m_allNines ? value : m_allNines; }

    // Write digits 0 to `top`; nothing if the row has no such digit.
    void WriteUnitsFirst(int top, std::uint64_t value);
    void WriteUnitsLast(int top, std::uint64_t value);
    // Fills the whole row, with dim zeros in front. Only the digits that differ from the value padded last
    // are written again, as long as the row's digits are written through it alone.
    void WritePadded(std::uint64_t value);

    // From digit `first` to the end of the row.
    void SetVisibleFrom(int first, bool isVisible) const;

private:
    void Write(int top, std::uint64_t value) const;

    std::vector<Ref<Number>> m_digits;
    std::uint64_t m_allNines = 0;
    std::optional<std::uint64_t> m_padded; // what the row shows, while it was padded last
};

} // namespace lf
