#pragma once

namespace lf {

class BGMPlayer;

// What every play scene shares: cameras, services, bullets, ships, HUD, pause menu and boss fight.
BGMPlayer& AddPlayfield();

// "gameScene": the stored stage, from its waves to its boss.
void BuildGameScene();
// "bossRush": every boss in turn.
void BuildBossRush();

} // namespace lf
