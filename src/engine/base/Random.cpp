/*
 * Steps a 64-bit state and scrambles it into 32-bit draws, which are then scaled to a range. Two
 * separate generators keep cosmetic draws out of the game's sequence.
 */
#include "engine/base/Random.h"

#include <bit>

namespace lf {
namespace {

constinit RandomGenerator g_game;
constinit RandomGenerator g_cosmetic;

} // namespace

std::uint32_t RandomGenerator::Next()
{
    m_state = m_state * kMultiplier + kIncrement;
    const auto mixed = static_cast<std::uint32_t>(((m_state >> 18) ^ m_state) >> 27);
    return std::rotr(mixed, static_cast<int>(m_state >> 59));
}

int RandomGenerator::Below(int low, int high)
{
    if (high <= low)
        return low;
    // Widened first, since the distance between two ints may not fit in an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales the draw instead of taking a remainder: with a span of 6, a draw of 2^31 gives 3, and
    // the largest gives 5.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Float(float low, float high)
{
    // A float holds 24 bits exactly, so the quotient reaches both 0 and 1.
    constexpr float kLargest24Bit = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() >> 8) / kLargest24Bit);
}

void Random::Seed(std::uint64_t seed)
{
    g_game = RandomGenerator(seed);
    // The inverted seed gives the second generator a different start from the same number.
    g_cosmetic = RandomGenerator(~seed);
}

RandomGenerator& Random::Game()
{
    return g_game;
}

RandomGenerator& Random::Cosmetic()
{
    return g_cosmetic;
}

} // namespace lf
