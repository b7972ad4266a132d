#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace lf {

inline std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The text that a number's digits are read from: without the space around it or a leading plus sign.
inline std::string_view NumberDigits(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

// A whole text as a decimal number, whatever the locale; space around it and a plus sign are allowed.
// Nothing if it is malformed or out of `Number`'s range, and nothing for "inf" or "nan": no data file
// means one.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = NumberDigits(text);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(number))
            return std::nullopt;
    }
    return number;
}

} // namespace lf
