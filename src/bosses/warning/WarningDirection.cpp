#include "bosses/warning/WarningDirection.h"

#include "bosses/BossBase.h"
#include "bosses/Waits.h"
#include "bosses/gatekeeper/Stage1BossManager.h"
#include "bosses/warning/NewWarningUI.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraDirection.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "player/hud/InGameUI.h"
#include "player/hud/SoulCountUI.h"

namespace lf {

void WarningDirection::Start()
{
    cameraDirection = Find<CameraDirection>("GameManager");
    ingameUI = Find<InGameUI>("InGameUI");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    hero = Find<Hero>("Hero");
    bossPic = FindChild<DirectionUtil>("BossPic");
    bossIn0 = FindChild<DirectionObject>("bossin0");
    bossIn1 = FindChild<DirectionObject>("bossin1");
    bossIn2 = FindChild<DirectionObject>("bossin2");
    bossIn3 = FindChild<DirectionObject>("bossin3");
    bossInBack = FindChild<DirectionObject>("bossinBack");
    bossPic->SetAlphaMode(true, 0.01f);
}

void WarningDirection::StartWarning()
{
    isStart = true;
    stageNum = static_cast<Boss>(CustomPlayerPrefs::GetInt(PrefKey::STAGENUM));
    m_warning = Instantiate<NewWarningUI>(m_warningUI);
    MakeManager();
    StartRoutine(ProcessWarning());
}

// The final wait leaves each boss the time that its entrance takes.
void WarningDirection::MakeManager()
{
    const auto make = [this](const Template& manager, int finalWait) {
        const GameObject& copy = Instantiate(manager, transform.Position());
        stage1Boss = copy.GetComponent<Stage1BossManager>();
        bossManager = copy.GetComponent<BossBase>();
        warningWaitFrame = finalWait;
    };
    switch (stageNum) {
    case Boss::Gatekeeper:
        return make(stage1BossManager, 180);
    case Boss::Tiger:
        return make(tigerBossManager, 620);
    case Boss::Spider:
        return make(stage2BossManager, 180);
    case Boss::ThreeHeaded:
        return make(head3BossManager, 180);
    case Boss::Snake:
        return make(lastBossManager, 300);
    }
}

Routine WarningDirection::ProcessWarning()
{
    co_await UnpausedFrames(this, 1);
    m_soulCountUI->SetAttackGauge(true);
    m_warning->ShowWarning();
    co_await UnpausedFrames(this, 152);
    ingameUI->MoveBackUI(InGameUI::kDoorsSlam, 0.01f);
    co_await UnpausedFrames(this, 132);
    ingameUI->MoveBackUI(InGameUI::kDoorsRattle, 0.01f);
    co_await UnpausedFrames(this, 41);
    if (stageNum == Boss::Gatekeeper)
        bossPic->StartAlpha(true);

    co_await UnpausedFrames(this, 101);
    SetSceneBehindDoors();
    m_warning->HideWarning();
    co_await UnpausedFrames(this, 31);
    ingameUI->MoveBackUI(InGameUI::kDoorsBurstOpen, 0.01f);
    co_await UnpausedFrames(this, 80);
    StartRoutine(StartBossIn());

    co_await UnpausedFrames(this, 181);
    if (stageNum == Boss::Gatekeeper) {
        bossPic->SetAlphaMode(false, 0.1f);
        bossPic->StartAlpha(true);
        stage1Boss->SpawnNormalBoss();
    }
    // Auto-fire is held on throughout, so that nobody enters the fight unarmed.
    for (int frame = 0; frame <= warningWaitFrame; ++frame) {
        co_await UnpausedFrames(this, 1);
        if (frame == warningWaitFrame)
            StartFight();
        hero->control->pauseShooting(false);
    }
}

void WarningDirection::SetSceneBehindDoors()
{
    if (stageNum == Boss::Tiger)
        bossManager->SetReady();
    else if (stageNum == Boss::Spider || stageNum == Boss::ThreeHeaded || stageNum == Boss::Snake)
        bossManager->SpawnNormalBoss();
}

void WarningDirection::StartFight()
{
    if (stageNum == Boss::Gatekeeper)
        stage1Boss->StartBossFight();
    else if (stageNum >= Boss::Tiger && stageNum <= Boss::Snake)
        bossManager->StartBossFight();
    m_soulCountUI->SetAttackGauge(false);
    isStart = false;
}

// The title panels keep their beat through a pause.
Routine WarningDirection::StartBossIn()
{
    bossInBack->StartAlpha(true, 0.5f, false, 1, 0);
    co_await NextFrame();
    SlamPanel(*bossIn0);
    co_await Frames(32);
    SlamPanel(*bossIn1);
    co_await Frames(31);
    SlamPanel(*bossIn2);
    co_await Frames(31);
    SlamPanel(*bossIn3);
    if (stageNum == Boss::Tiger)
        bossManager->SpawnNormalBoss();

    co_await Frames(121);
    for (const Ref<DirectionObject>& picture : {bossIn0, bossIn1, bossIn2, bossIn3, bossInBack})
        picture->StartAlpha(false, 0.1f, false, 1, 0);
    CustomPlayerPrefs::SetInt(PrefKey::BOSSWARNINGACTIVE, 0);
}

void WarningDirection::SlamPanel(DirectionObject& panel)
{
    cameraDirection->ShakeOn(0);
    panel.StartAlpha(true, 0.5f, false, 1, 0);
    sfxPlayer->PlayFxSound(FxSoundPlayer::CLICK_BIG);
}

} // namespace lf
