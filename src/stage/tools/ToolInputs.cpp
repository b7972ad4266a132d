#include "stage/tools/ToolInputs.h"

#include "engine/data/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextInput.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace lf {
namespace {

// What is wrong with a text that the parser refused: a number beyond the type's range is still a
// number, and the designer should hear so. Infinities and NaN are no numbers to a data file.
template <class Number>
std::string_view WhyNot(std::string_view text, std::string_view kind)
{
    text = NumberDigits(text);
    Number number{};
    const char* end = text.data() + text.size();
    if (const auto [stop, error] = std::from_chars(text.data(), end, number);
        error != std::errc::result_out_of_range || stop != end)
        return kind;
    if constexpr (std::is_floating_point_v<Number>) {
        // Out of range either way: too large, or so near zero that it cannot be told from it.
        const std::size_t exponent = text.find_first_of("eE");
        if (exponent != text.npos && text.substr(exponent + 1).starts_with('-'))
            return "too close to zero";
    }
    return text.starts_with('-') ? "too far below zero" : "too large";
}

template <class Number>
Number Read(const TextInput& input, std::string_view fieldName, std::string_view kind)
{
    if (const std::optional<Number> number = ParseNumber<Number>(input.Text()))
        return *number;
    const std::string_view why = WhyNot<Number>(input.Text(), kind);
    throw std::invalid_argument(fmt::format("{}: \"{}\" is {}", fieldName, input.Text(), why));
}

} // namespace

int ReadWholeNumber(const TextInput& input, std::string_view fieldName)
{
    return Read<int>(input, fieldName, "not a whole number");
}

float ReadDecimal(const TextInput& input, std::string_view fieldName)
{
    return Read<float>(input, fieldName, "not a number");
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
