#pragma once

#include "engine/base/Ref.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class GameObject;
class TextInput;

// What a designer types into an editor screen. Each reader throws an error that names the field by its
// caption and quotes the text, so that the screen can refuse the whole operation before it changes
// anything.
int ReadWholeNumber(const TextInput& input, std::string_view fieldName);
// Also refused: a number outside `least` to `most`.
int ReadWholeNumber(const TextInput& input, std::string_view fieldName, int least, int most);
// A number too close to zero for a float to hold in full is refused, however close.
float ReadDecimal(const TextInput& input, std::string_view fieldName);
// Without the space around it, which no name of the documents begins or ends with: a name of spaces
// alone is empty.
std::string ReadName(const TextInput& input);

// How a refusal names a value out of its bounds: "hp: -1 is outside 0 to 1000000".
std::string OutsideBounds(std::string_view fieldName, int value, int least, int most);

// The game's reasons name a field by its element, "<EnemyHP> -1 is outside …"; a screen names it by the
// caption of its field, as above.
struct FieldCaption {
    std::string_view element;
    std::string_view caption;
};
std::string InCaptions(std::string reason, std::initializer_list<FieldCaption> captions);

// Shows only the entry buttons of one page of `perPage`, so that a list of any length fits the screen,
// and returns that page, brought within the pages there are.
int ShowPageOf(const std::vector<Ref<GameObject>>& buttons, int page, int perPage);

} // namespace lf
