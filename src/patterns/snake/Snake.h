#pragma once

// What the snake's patterns have in common.

#include "engine/base/Math.h"
#include "patterns/Segment.h"

#include <array>
#include <cstddef>

namespace lf {

// Its mouth, from its origin.
inline constexpr Vec2 kSnakeHead{0, 3};

// A flight that snakes: `bend` again and again, turning the other way each time.
template <std::size_t Count>
constexpr std::array<Segment, Count> Weave(Segment bend)
{
    std::array<Segment, Count> flight;
    for (Segment& segment : flight) {
        segment = bend;
        bend.addDir = -bend.addDir;
    }
    return flight;
}

// The same with a straight last segment, for bends so tight that the bullet would circle for ever.
template <std::size_t Count>
constexpr std::array<Segment, Count> WeaveThenStraighten(const Segment& bend)
{
    std::array<Segment, Count> flight = Weave<Count>(bend);
    flight.back().addDir = 0;
    return flight;
}

} // namespace lf
