#include "bosses/snake/Stage5BossManager.h"

#include "bosses/BossHP.h"
#include "bosses/Waits.h"
#include "bosses/backdrops/Stage5BossBack.h"
#include "bosses/forms/NormalForm.h"
#include "bosses/snake/SEBossSnakeAwake.h"
#include "bosses/snake/SnakeBody.h"
#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/GameManager.h"
#include "core/audio/BGMPlayer.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionUtil.h"
#include "engine/graphics/Renderer.h"
#include "frontend/credits/TitleCredits.h"
#include "stage/StageDirectionManager.h"

namespace lf {
namespace {

constexpr int kFramesToCredits = 450;

} // namespace

Stage5BossManager::Stage5BossManager()
    : StageBossManager({.normalHp = EnvValue::STAGE_5_NORMAL_BOSS_HP,
                        .awakenedHp = EnvValue::STAGE_5_AWAKE_BOSS_HP,
                        .achievement = AchievementID::HandsToHeaven,
                        .closingFrames = 160,
                        .faceHeight = kSnakeHeadHeight})
{
}

void Stage5BossManager::Start()
{
    StageBossManager::Start();
    m_stage5BossBack = Instantiate<Stage5BossBack>(m_bossBack);
    m_flash = Find<DirectionUtil>("flash");
    m_bgmPlayer->FadeOut();
}

void Stage5BossManager::SpawnNormalBoss()
{
    m_bossNormal->gameObject.SetActive(true);
    m_bossNormal->SpawnNormalBoss();
    m_stage5BossBack->gameObject.SetActive(true);
    m_stage5BossBack->StartMoveBack();
    bossHp->StartProgress(m_terms.normalHp);
    stageDirection->StartDirection(StageDirectionManager::DIRECTION_HIDE_BACKGROUND);
    m_bgmPlayer->StartLastBossBGM();
}

void Stage5BossManager::FadeOutNormalMusic()
{
    m_bgmPlayer->LastBossBGMFadeOut();
}

Routine Stage5BossManager::Awaken()
{
    bossHp->StartProgress(m_terms.awakenedHp);
    co_await FadeFlash(true);
    ReturnCamera();
    m_stage5BossBack->SetAwakeBack();
    m_bossAwake->GetComponent<SEBossSnakeAwake>()->SetAwakeScale();
    co_await FadeFlash(false);
}

Routine Stage5BossManager::FadeFlash(bool isIn)
{
    m_flash->SetAlphaMode(isIn, 0.01f);
    m_flash->StartAlpha(true);
    const Ref<Renderer> sheet = m_flash->GetComponent<Renderer>();
    co_await Until([=] { return isIn ? sheet->material.color.a >= 1 : sheet->material.color.a <= 0; });
}

Routine Stage5BossManager::EndStage()
{
    bossHp->gameObject.SetActive(false);
    m_stage5BossBack->StartEndMove();
    m_gameManager->DestroyBulletList();
    co_await Frames(kFramesToCredits);
    ProcessAchievements();
    TitleCredits::LoadCreditsScene(true);
}

void Stage5BossManager::ProcessAchievements()
{
    for (const int achievement : EarnedAchievements())
        PlatformManager::Instance().UnlockAchievement(achievement);
}

std::vector<int> Stage5BossManager::EarnedAchievements()
{
    const int hero = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    const int mode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
    const int difficulty = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    const bool isArcade = mode == EnvValue::GAME_MODE_ARCADE;
    const bool isCoop = mode == EnvValue::GAME_MODE_LOCALCOOP;
    const bool isOneCredit = CustomPlayerPrefs::GetInt(PrefKey::CONTINUESUSED) == 0;
    const bool isEasyClear = isOneCredit && difficulty == DIFFICULTY_EASY;
    const bool isNormalClear = isOneCredit && difficulty == DIFFICULTY_NORMAL;

    std::vector<int> earned;
    const auto earnIf = [&earned](bool isEarned, int achievement) {
        if (isEarned)
            earned.push_back(achievement);
    };
    earnIf(isArcade && hero == EnvValue::HERO_INDEX_ZIVUVIR, AchievementID::FearTheReaper);
    earnIf(isArcade && hero == EnvValue::HERO_INDEX_GIRL, AchievementID::SheCanKill);
    earnIf(isCoop, AchievementID::DoubleDrop);
    earnIf(mode == EnvValue::GAME_MODE_BOSSRUSH, AchievementID::SpeedDemon);
    earnIf(isArcade && isOneCredit, AchievementID::BackToLimbo);
    earnIf(isEasyClear, AchievementID::YouThinkThatWasEasy);
    earnIf(isNormalClear, AchievementID::NothingNormalAboutIt);
    earnIf(isCoop && isEasyClear, AchievementID::EasyRiders);
    earnIf(isCoop && isNormalClear, AchievementID::BeenThroughHellTogether);
    return earned;
}

} // namespace lf
