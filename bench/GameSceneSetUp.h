#pragma once

namespace lf {

class Engine;
class Hero;

// A new game's "gameScene" of stage `stageNum` (0 the first), its first frame still to come. Settings
// made before stay, unless they are the lives, bombs or scores, which start afresh.
void LoadGameScene(Engine& engine, int stageNum);

// The second stage with no waves and no boss, stepped until it has loaded.
void LoadQuietStage(Engine& engine);

// Opens the doors and flies player 1's ship in. It cannot be hit, but its box is still tested.
Hero& FlyShipIn(Engine& engine);

} // namespace lf
