#pragma once

#include <cstdint>

namespace lf {

// A small generator (PCG-XSH-RR) with distributions of our own, so that a seed gives the same run on
// every standard library.
class RandomGenerator {
public:
    constexpr explicit RandomGenerator(std::uint64_t seed = 1) : m_state(seed * kMultiplier + kIncrement) {}

    // From `low` up to but not including `high`; `low` when the range is empty.
    int Below(int low, int high);
    // From `low` to `high`, both included.
    int Between(int low, int high) { return Below(low, high + 1); }
    // From `low` to `high`, both possible; they may come in either order.
    float Float(float low, float high);

    std::uint64_t State() const { return m_state; }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005u;
    static constexpr std::uint64_t kIncrement = 1442695040888963407u;

    std::uint32_t Next();

    std::uint64_t m_state;
};

// The one source of chance in the game. The order of draws decides a run, so never put two of them
// in one argument list or expression.
namespace Random {

void Seed(std::uint64_t seed);
RandomGenerator& Game();
// For effects that are only seen: drawing from it never changes a run.
RandomGenerator& Cosmetic();

inline int Below(int low, int high)
{
    return Game().Below(low, high);
}

inline int Between(int low, int high)
{
    return Game().Between(low, high);
}

inline float Float(float low, float high)
{
    return Game().Float(low, high);
}

} // namespace Random
} // namespace lf
