#pragma once

namespace lf {

class BGMPlayer;
class GameObject;

// "StageDirection", with the five stages' backgrounds. It is all that boss rush needs of a stage.
void AddStageDirection(BGMPlayer& music);

// "StageDirection" and the two stage drivers, "EnemyManager" and "StageManager"; gives the latter, which
// also carries the `FieldPlayer`.
GameObject& AddStage(BGMPlayer& music);

} // namespace lf
