/*
 * Takes a play scene from its closed cover to its exit and counts grazes on the way. Start looks
 * up the partners and launches LoadGate, which uncovers the scene once bullets and music are
 * ready. StageEnd closes the cover again and GameEnd waits for it before loading the next scene,
 * unless a boss rush manager takes over.
 */
#include "core/GameManager.h"

#include "bosses/rush/BossRushManager.h"
#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/audio/BGMPlayer.h"
#include "core/camera/CameraMover.h"
#include "core/camera/CameraShake.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/Hero.h"
#include "player/hud/SoulCollectDirection.h"

namespace lf {

namespace {

constexpr int kFrameRate = 60;
// The pools are still filling when they report ready; this gives them time to finish unseen.
constexpr int kLoadFrames = 120;
constexpr float kFadeInSpeed = 0.05f;
constexpr float kFadeOutSpeed = 0.01f;
constexpr float kZoomSpeed = 0.005f;
constexpr int kLastStage = 4;
constexpr int grazeFrame = 3;

} // namespace

void GameManager::Awake()
{
    // The flag outlives the scene; left raised by an earlier one, it would let the stage begin
    // before LoadGate is done.
    EnvValue::LOADING_END = false;
}

void GameManager::Start()
{
    Time::SetTargetFrameRate(kFrameRate);
    soulCollectDrection = Find<SoulCollectDirection>("SoulCollectMode");
    hero = Find<Hero>("Hero");
    if (CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_BOSSRUSH)
        m_bossRushManager = Find<BossRushManager>("BossRushManager");
    bulletManager = GetComponent<BulletManager>();
    cameraShake = GetComponent<CameraShake>();
    uiCamera = GetComponent<CameraMover>();
    StartRoutine(LoadGate());
}

Routine GameManager::LoadGate()
{
    // Ready frames add up and are not reset. With a limit of 120 the loop needs 121 of them, about
    // two seconds at 60 frames per second.
    for (int readyFrames = 0; readyFrames <= kLoadFrames;) {
        co_await NextFrame();
        if (bulletManager->IsLoadEnd() && m_bgmPlayer->IsCreateBGM())
            ++readyFrames;
    }
    m_fadeOut->StartAlpha(false, kFadeInSpeed);
    EnvValue::LOADING_END = true;
}

void GameManager::StageEnd()
{
    // Start sets this only in boss rush mode, so its presence is the test for that mode.
    if (m_bossRushManager) {
        m_bossRushManager->StartNextBossFight();
        return;
    }

    DestroyBulletList();
    hero->SetHeroKey(true);
    hero->SetAnimation(EnvValue::HERO_MOTION_WAIT);
    m_fadeOut->StartAlpha(true, kFadeOutSpeed);
    // The second and the fourth stage end with a dive into the dark.
    if (const int stage = CustomPlayerPrefs::GetInt(PrefKey::STAGENUM); stage == 1 || stage == 3) {
        uiCamera->StartZoom(kZoomSpeed, 0);
        cameraShake->StartZoom(kZoomSpeed, 0);
    }
    StartRoutine(GameEnd());
}

Routine GameManager::GameEnd()
{
    const Ref<SpriteRenderer> cover = m_fadeOut->GetComponent<SpriteRenderer>();
    do {
        co_await NextFrame();
    } while (cover->color.a < 1);

    EnvValue::LOADING_END = false;
    LoadScene(CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) == kLastStage ? "title" : "result");
}

void GameManager::DestroyBulletList()
{
    bulletManager->DestroyBulletList();
}

void GameManager::StartSoulCollectMode()
{
    bulletManager->HideBullet(0);
    soulCollectDrection->StartSoulCollect();
}

void GameManager::AddGraze()
{
    // After a graze sets the counter to 0, ticks 1 to 3 still refuse and tick 4 accepts the next
    // one.
    if (nowGrazeFrame <= grazeFrame)
        return;
    ++grazeCount;
    nowGrazeFrame = 0;
}

void GameManager::PorcessGraze()
{
    if (++nowGrazeFrame > kFrameRate)
        nowGrazeFrame = 0;
}

} // namespace lf
