#pragma once

// What both forms of the snake share.

#include "engine/scene/Scene.h"

#include <initializer_list>

namespace lf {

// The snake's origin is at its coils; its head is this far above.
inline constexpr float kSnakeHeadHeight = 3;
inline constexpr float kSnakeLeafHeight = 2.5f;
inline constexpr float kSnakeAwakeScale = 0.72f;

Vec3 SnakeHead(const Transform& snake);
// One copy of `subObject` for each role, flying out from the head.
void SpawnSubObjects(const Template& subObject, const Transform& snake, std::initializer_list<int> roles);

} // namespace lf
