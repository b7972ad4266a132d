#pragma once

#include "core/BaseObject.h"

namespace lf {

class BGMPlayer;
class GameManager;
class ScoreUI;
class SoulCountUI;

// A boss manager as the warning sees it: three cues, each given at most once and in this order.
class BossBase : public BaseObject {
public:
    Template bossNormalObj;

    virtual void SetReady() {}
    virtual void SpawnNormalBoss() {}
    virtual void StartBossFight() {}

protected:
    // Finds the scene's services; call it first in `Start`.
    void InitBossBase();
    // The first step of a boss's final death: player 1 is safe and the music fades.
    void StartBossDeadStep();
    bool IsBossRush() const;

    Ref<ScoreUI> scoreUI;
    Ref<GameManager> m_gameManager;
    Ref<BGMPlayer> m_bgmPlayer;
    Ref<SoulCountUI> m_soulCountUI;

private:
    int m_gameMode = 0;
};

} // namespace lf
