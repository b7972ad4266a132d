#pragma once

#include "engine/scene/Time.h"

// How ships answer keys and sticks. Speeds are in units per second.
namespace lf::Steering {

inline constexpr float kNormalSpeed = 6;
inline constexpr float kSlowSpeed = 2.5f;
// Divides the speed along each axis on a diagonal.
inline constexpr float lowSpeed = 1.5f;

// A stick counts as pushed beyond this.
inline constexpr float kStickThreshold = 0.5f;

// Keys move a ship no further once it is past these. How low it may go differs by player.
inline constexpr float kLeftBound = -4.87f;
inline constexpr float kRightBound = 4.86f;
inline constexpr float kTopBound = 6.23f;

// How far a ship moves along one axis in this frame.
inline float Step(float speed, bool isDiagonal)
{
    return (isDiagonal ? speed / lowSpeed : speed) * Time::Delta();
}

} // namespace lf::Steering
