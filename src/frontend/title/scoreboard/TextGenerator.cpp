/*
 * Chooses a template by the character's distance from the first letter or digit and instantiates
 * it, or logs an error and returns null.
 */
#include "frontend/title/scoreboard/TextGenerator.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"

#include <span>

namespace lf {

Ref<SpriteRenderer> TextGenerator::GetText(char text) const
{
    using Glyphs = std::span<const Template>;
    const bool isLetter = text > ':';
    const Glyphs glyphs = isLetter ? Glyphs(m_alphabetObject) : Glyphs(m_numberObject);
    // 'c' gives 2 and '7' gives 7, while ':' gives 10 and 'A' gives -32, both out of range.
    const int index = text - (isLetter ? ALPHABET_START_INDEX : NUMBER_START_INDEX);
    if (index >= 0 && index < std::ssize(glyphs))
        return Instantiate<SpriteRenderer>(glyphs[index]);

    Log::Error("Returning null for index {0}, for character {1}", index, text);
    return nullptr;
}

} // namespace lf
