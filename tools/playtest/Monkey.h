#pragma once

#include "engine/base/Random.h"
#include "engine/input/InputEvent.h"
#include "playtest/Instrument.h"

#include <array>
#include <set>

namespace lf {
class InputSystem;
}

namespace lf::playtest {

// Hammers on every device at random. It has a generator of its own, so the game draws the same numbers
// as it would for a player who pressed the same things.
class Monkey final : public Instrument {
public:
    explicit Monkey(std::uint64_t seed) : m_random(~seed) {}

    void BeforeFrame(Engine& engine, int frame) override;

private:
    bool OnceIn(int frames) { return m_random.Below(0, frames) == 0; }
    Vec2 AnyPoint(float low, float high);

    void UseKeyboard(InputSystem& input);
    void UseFingers(InputSystem& input);
    void UsePads(InputSystem& input);

    RandomGenerator m_random;
    bool m_prefersFingers = false;
    std::set<Key> m_heldKeys;
    std::array<std::optional<Vec2>, 2> m_fingers;
    std::array<bool, 2> m_isPadConnected{};
};

} // namespace lf::playtest
