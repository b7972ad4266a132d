#pragma once

// The words in which attacks describe their bullets. `SEBullet` and `BulletBase` carry their own kinds'
// words too, for code that names them by their class.

namespace lf {

// How a segment of a pattern bullet (`SEBullet`) finds its direction.
inline constexpr int BULLET_MOVE_TYPE_DIR = 0;
inline constexpr int BULLET_MOVE_TYPE_TARGET = 1;

// The pictures of pattern bullets, which are also their batches.
inline constexpr int BULLET_PIC_TYPE_RED = 0;
inline constexpr int BULLET_PIC_TYPE_GREEN = 1;
inline constexpr int BULLET_PIC_TYPE_BLUE = 2;
inline constexpr int BULLET_PIC_TYPE_PURPLE = 3;
inline constexpr int BULLET_PIC_TYPE_SWORD = 4;
inline constexpr int BULLET_PIC_TYPE_ARROW = 5;

// How a stage of a first-stage bullet (`BulletBase`) flies.
inline constexpr int BULLET_TYPE_DIR = 0;
inline constexpr int BULLET_TYPE_TARGET = 1;
inline constexpr int BULLET_TYPE_CIRCLE = 2;
inline constexpr int BULLET_TYPE_CHANGE_SPEED = 3;

// The pictures of first-stage bullets.
inline constexpr int BULLET_BASE_PIC_PLAIN = 0;
inline constexpr int BULLET_BASE_PIC_SWORD = 1;
inline constexpr int BULLET_BASE_PIC_ARROW = 2;

} // namespace lf
