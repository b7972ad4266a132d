#pragma once

#include "core/BaseObject.h"

#include <array>

namespace lf {

class BGMPlayer;
class BulletManager;
class DirectionObject;
class InGameUI;
class StageDirectionManager;

// Runs the five bosses one after another in one scene, with a life and a bomb between them. It stores
// the mode, the first boss and the starting stock when it is created, so it must be the scene's oldest
// reader or writer of those settings.
class BossRushManager final : public BaseObject {
public:
    Ref<StageDirectionManager> m_stageDirectionManager;
    Ref<InGameUI> m_ingameUI;
    Ref<BulletManager> m_bulletManager;
    Ref<BGMPlayer> m_bgmPlayer;
    Ref<DirectionObject> m_fadeOut;
    // The snake has none: it brings its own.
    std::array<Ref<DirectionObject>, 4> m_bossBackArray;
    // The current boss, numbered like the stages.
    int m_stageNum = 0;

    // Takes the place of the stage's end.
    void StartNextBossFight();

private:
    void Awake() override;
    void Start() override;

    Routine HeroSpawnCoroutine();
    Routine ChangeBackCoroutine(int stageNum);
    Routine GoResultCoroutine();
};

} // namespace lf
