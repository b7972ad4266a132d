#pragma once

#include "stage/enemies/EnemyPath.h"

// Every path that an enemy flies, by number. docs/stages.md describes them.
namespace lf::EnemyPaths {

inline constexpr int kWaveCount = 46;
inline constexpr int kZacoCount = 18;

// Stages 2 to 5: 1 to `kWaveCount`; any other number sinks down the right side.
EnemyPath Wave(int number);

// Stage 1, by kind of enemy and from 0; any other number gives an empty path.
EnemyPath Zaco(int number);        // `kZacoCount`
EnemyPath MiddleZaco(int number);  // 2
EnemyPath MiddleZaco2(int number); // 2
EnemyPath MiddleZaco3(int number); // 3

} // namespace lf::EnemyPaths
