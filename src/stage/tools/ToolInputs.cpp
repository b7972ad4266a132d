#include "stage/tools/ToolInputs.h"

#include "engine/data/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextInput.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace lf {
namespace {

// What is wrong with a text that the parser refused. A number beyond the type's range is still a number,
// whatever way it is written, and the designer should hear so; so is one nearer zero than a float holds
// in full. Infinities and NaN are no numbers to a data file.
template <class Number>
std::string_view WhyNot(std::string_view text, std::string_view kind)
{
    text = NumberDigits(text);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range) ||
        (error == std::errc() && !std::isfinite(number)))
        return kind;
    const bool isNegative = text.starts_with('-');
    bool isTiny = false;
    if (error == std::errc::result_out_of_range) {
        const std::size_t exponent = text.find_first_of("eE");
        isTiny = exponent != text.npos && text.substr(exponent + 1).starts_with('-');
    } else if (std::abs(number) <= static_cast<double>(std::numeric_limits<Number>::max())) {
        isTiny = number != 0 && std::abs(number) < static_cast<double>(std::numeric_limits<float>::min());
        if (!isTiny || !std::is_floating_point_v<Number>)
            return kind; // a whole number in another form, or a fraction
    }
    if (isTiny)
        return std::is_floating_point_v<Number> ? "too close to zero" : kind;
    return isNegative ? "too far below zero" : "too large";
}

template <class Number>
Number Read(const TextInput& input, std::string_view fieldName, std::string_view kind)
{
    std::optional<Number> number = ParseNumber<Number>(input.Text());
    // Below the smallest full float the digits thin out, and a little further the parser gives up: the
    // two are one thing to a designer.
    if constexpr (std::is_floating_point_v<Number>) {
        if (number && *number != 0 && std::abs(*number) < std::numeric_limits<float>::min())
            number.reset();
    }
    if (number)
        return *number;
    const std::string_view why = WhyNot<Number>(input.Text(), kind);
    throw std::invalid_argument(fmt::format("{}: \"{}\" is {}", fieldName, input.Text(), why));
}

} // namespace

int ReadWholeNumber(const TextInput& input, std::string_view fieldName)
{
    return Read<int>(input, fieldName, "not a whole number");
}

int ReadWholeNumber(const TextInput& input, std::string_view fieldName, int least, int most)
{
    const int number = ReadWholeNumber(input, fieldName);
    if (number < least || number > most)
        throw std::invalid_argument(OutsideBounds(fieldName, number, least, most));
    return number;
}

float ReadDecimal(const TextInput& input, std::string_view fieldName)
{
    return Read<float>(input, fieldName, "not a number");
}

std::string ReadName(const TextInput& input)
{
    return std::string(Trim(input.Text()));
}

std::string OutsideBounds(std::string_view fieldName, int value, int least, int most)
{
    return fmt::format("{}: {} is outside {} to {}", fieldName, value, least, most);
}

std::string InCaptions(std::string reason, std::initializer_list<FieldCaption> captions)
{
    for (const auto& [element, caption] : captions) {
        const std::string tag = fmt::format("<{}>", element);
        for (std::size_t at = reason.find(tag); at != reason.npos; at = reason.find(tag, at + caption.size()))
            reason.replace(at, tag.size(), fmt::format("{}:", caption));
    }
    return reason;
}

int ShowPageOf(const std::vector<Ref<GameObject>>& buttons, int page, int perPage)
{
    const int count = static_cast<int>(buttons.size());
    page = std::clamp(page, 0, std::max(count - 1, 0) / perPage);
    for (int i = 0; i < count; ++i)
        buttons[i]->SetActive(i / perPage == page);
    return page;
}

} // namespace lf
