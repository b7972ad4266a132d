#pragma once

namespace lf {

// "gameScene": the stored stage, from its waves to its boss.
void BuildGameScene();
// "bossRush": every boss in turn.
void BuildBossRush();

} // namespace lf
