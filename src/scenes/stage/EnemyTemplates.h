#pragma once

#include "engine/scene/Template.h"

namespace lf {

// The puppet, hit box, `EnemyBase` and explosion of that `ENEMY_TYPE_`, with nothing to move or arm it.
Template EnemyBodyTemplate(int enemyType);
// The same with the mover and the attack that `FieldPlayer` sets up at each spawn.
Template WaveEnemyTemplate(int enemyType);

// The enemies of stage 1.
Template MothTemplate();
Template BatTemplate();
Template BellTemplate();
Template CarpTemplate();

} // namespace lf
