#pragma once

#include "core/BaseObject.h"

namespace lf {

class BossBase;
class CameraDirection;
class DirectionObject;
class DirectionUtil;
class FxSoundPlayer;
class Hero;
class InGameUI;
class NewWarningUI;
class SoulCountUI;
class Stage1BossManager;

// The curtain-raiser of every boss fight: banner, doors and title panels, and the cues that bring the
// stored stage's boss on. `isStart` holds from `StartWarning` until the fight begins.
class WarningDirection final : public BaseObject {
public:
    Template stage1BossManager; // the gatekeeper
    Template stage2BossManager; // the spider
    Template tigerBossManager;
    Template head3BossManager;
    Template lastBossManager;
    Template m_warningUI;
    Ref<SoulCountUI> m_soulCountUI;

    // Once per fight, with the hero's shooting already paused; the sequence releases it.
    void StartWarning();

private:
    enum class Boss { Gatekeeper, Tiger, Spider, ThreeHeaded, Snake };

    void Start() override;

    void MakeManager();
    Routine ProcessWarning();
    void SetSceneBehindDoors();
    Routine StartBossIn();
    void SlamPanel(DirectionObject& panel);
    void StartFight();

    Ref<Stage1BossManager> stage1Boss;
    Ref<BossBase> bossManager;
    Ref<CameraDirection> cameraDirection;
    Ref<DirectionUtil> bossPic;
    Ref<InGameUI> ingameUI;
    Ref<FxSoundPlayer> sfxPlayer;
    Ref<Hero> hero;
    Ref<DirectionObject> bossIn0, bossIn1, bossIn2, bossIn3, bossInBack;
    Ref<NewWarningUI> m_warning;
    Boss stageNum = Boss::Gatekeeper;
    int warningWaitFrame = 0;
};

} // namespace lf
