#pragma once

#include <string_view>

namespace lf {

class TextInput;

// The numbers that a designer types into an editor screen. Each throws an error that names the field
// and quotes the text, so that the screen can refuse the whole operation before it changes anything.
int ReadWholeNumber(const TextInput& input, std::string_view fieldName);
float ReadDecimal(const TextInput& input, std::string_view fieldName);

} // namespace lf
