/*
 * Looks a key up by SDL's name; the cast works because `Key` shares SDL's scancode numbers.
 */
#include "engine/input/Controls.h"

#include <SDL_keyboard.h>

namespace lf {

std::optional<Key> KeyFromName(const std::string& name)
{
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

} // namespace lf
