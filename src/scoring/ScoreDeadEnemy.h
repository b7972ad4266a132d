#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Hero;
class NumberRender;

// The points of a kill, which drift up from the wreck while their last 30 count in. Spawned again while
// it shows, it stays where it is, takes the new value and runs that much faster. It ignores the pause.
class ScoreDeadEnemy final : public Component {
public:
    void SpawnScoreEnemyDead(Vec3 pos, int num);
    // Sets the value without showing anything.
    void SetNumber(int num);
    // Ends the showing.
    void InitNumber();

private:
    void Start() override;

    Routine ProcessMove();
    void BeginShowing();

    Ref<NumberRender> scoreNumber;
    Ref<Hero> player;
    Vec3 posVec;
    int dir = 0;
    bool isStart = false;
    bool isNumSet = false;
    int enableFrame = 0;
    int number = 0;
    int targetNum = 0;
};

} // namespace lf
