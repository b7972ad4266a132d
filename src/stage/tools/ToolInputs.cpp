#include "stage/tools/ToolInputs.h"

#include "engine/data/Numbers.h"
#include "engine/ui/TextInput.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lf {
namespace {

template <class Number>
Number Read(const TextInput& input, std::string_view fieldName, std::string_view kind)
{
    if (const std::optional<Number> number = ParseNumber<Number>(input.Text()))
        return *number;
    throw std::invalid_argument(fmt::format("{}: \"{}\" is not {}", fieldName, input.Text(), kind));
}

} // namespace

int ReadWholeNumber(const TextInput& input, std::string_view fieldName)
{
    return Read<int>(input, fieldName, "a whole number");
}

float ReadDecimal(const TextInput& input, std::string_view fieldName)
{
    return Read<float>(input, fieldName, "a number");
}

} // namespace lf
