#pragma once

#include "core/BaseObject.h"
#include "stage/ClearScreenCheck.h"

namespace lf {

class BulletManager;
class FieldPlayer;
class InGameUI;
class StageDirectionManager;

// Drives stages 2 to 5: opens the doors, brings the hero on, starts the `FieldPlayer` of its own object
// and calls the boss once the list is over and the sky is empty. In stage 1 it switches its object off.
class StageManager final : public BaseObject {
private:
    enum class State { OpenDoors, AwaitHero, AwaitWaves, Playing };

    void Start() override;
    void Update() override;

    void StartWaves();
    Routine ProcessSpawn();
    bool IsClearScreen() { return m_clearScreen.Poll(); }

    Ref<FieldPlayer> m_fieldPlayer;
    Ref<StageDirectionManager> stageDirection;
    Ref<BulletManager> bulletManager;
    Ref<InGameUI> ingameUI;
    int stageNum = 0;
    bool m_isLoadObjectEnd = false; // stage 1 has a driver of its own
    State stageState = State::OpenDoors;
    int waitSpawn = 0;
    ClearScreenCheck m_clearScreen;
    bool m_isSpawnStop = false;
    int m_testBossFIght = 0;
};

} // namespace lf
