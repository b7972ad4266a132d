/*
 * Folds each frame's outcome into one running hash, where the order of additions counts too.
 */
#include "playtest/Digest.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"

#include <bit>

namespace lf::playtest {

void Digest::AddFrame(ActiveObjects active, std::string_view state)
{
    Add(Random::Game().State());
    for (const GameObject* object : active) {
        const Vec3 position = object->transform.LocalPosition();
        // Bit patterns are hashed, so even 0.0 and -0.0 differ.
        for (const float coordinate : {position.x, position.y, position.z})
            Add(std::bit_cast<std::uint32_t>(coordinate));
    }
    for (const unsigned char byte : state)
        Add(byte);
}

} // namespace lf::playtest
