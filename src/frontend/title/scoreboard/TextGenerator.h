#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <array>

namespace lf {

class SpriteRenderer;

// The score board's type case, on "TextGenerator": small letters and digits, one object each.
class TextGenerator final : public Component {
public:
    static constexpr int ALPHABET_START_INDEX = 'a';
    static constexpr int NUMBER_START_INDEX = '0';

    std::array<Template, 26> m_alphabetObject;
    std::array<Template, 10> m_numberObject;

    // A new glyph. Any other character is logged as an error and gives none.
    Ref<SpriteRenderer> GetText(char text) const;
};

} // namespace lf
