#pragma once

#include "engine/base/Ref.h"

#include <string_view>
#include <vector>

namespace lf {

class GameObject;
class TextInput;

// The numbers that a designer types into an editor screen. Each throws an error that names the field
// and quotes the text, so that the screen can refuse the whole operation before it changes anything.
int ReadWholeNumber(const TextInput& input, std::string_view fieldName);
float ReadDecimal(const TextInput& input, std::string_view fieldName);

// Shows only the entry buttons of one page of `perPage`, so that a list of any length fits the screen,
// and returns that page, brought within the pages there are.
int ShowPageOf(const std::vector<Ref<GameObject>>& buttons, int page, int perPage);

} // namespace lf
