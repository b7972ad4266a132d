/*
 * Runs the boss rush from the opening of the doors to the result scene. Awake writes the starting
 * settings, and Start launches a coroutine that opens the doors, brings the ship in and begins the
 * first fight. After that, control comes back through StartNextBossFight at the end of each fight.
 * That call either moves on to the next boss, with the backdrops cross-fading in a coroutine
 * alongside, or fades out and loads the results.
 */
#include "bosses/rush/BossRushManager.h"

#include "bosses/Waits.h"
#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/audio/BGMPlayer.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/hud/InGameUI.h"
#include "stage/StageDirectionManager.h"

namespace lf {
namespace {

// The number of the fifth boss, counted from 0, and also the number of backdrops.
constexpr int kLastBoss = 4;

void Fade(DirectionObject& picture, bool isShow)
{
    picture.StartAlpha(isShow, 0.01f, false, 1, 0);
}

} // namespace

void BossRushManager::Awake()
{
    // After a restart the store still names the boss that was reached.
    CustomPlayerPrefs::SetInt(PrefKey::GAMEMODE, EnvValue::GAME_MODE_BOSSRUSH);
    CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, m_stageNum);
    CustomPlayerPrefs::SetInt(PrefKey::LIFECOUNT, EnvValue::BASE_LIFE_COUNT);
    CustomPlayerPrefs::SetInt(PrefKey::BOMBCOUNT, EnvValue::BASE_BOMB_COUNT);
}

void BossRushManager::Start()
{
    StartRoutine(HeroSpawnCoroutine());
}

Routine BossRushManager::HeroSpawnCoroutine()
{
    // The doors move only when loading is over, they are fully shut and the game is not paused.
    // From there the first fight is 122 + 241 = 363 unpaused frames away.
    co_await Until([this] {
        return !isPause && EnvValue::LOADING_END && m_ingameUI->GetIngameUIState() == InGameUI::CLOSE_DOOR;
    });
    m_ingameUI->MoveBackUI(InGameUI::kDoorsOpen, 0.01f);
    co_await UnpausedFrames(this, 122);
    m_stageDirectionManager->StartDirection(StageDirectionManager::DIRECTION_STAGE_START);
    co_await UnpausedFrames(this, 241);
    m_stageDirectionManager->StartBossFight();
}

void BossRushManager::StartNextBossFight()
{
    // The gatekeeper fires another kind of bullet than the later bosses.
    if (m_stageNum == 0) {
        m_bulletManager->DestroyBulletList();
        m_bulletManager->CreateEnemyBullet();
    }
    // Reached with 4 when the last boss has fallen. Returning here also keeps the backdrop index
    // below within 0 to 3.
    if (m_stageNum >= kLastBoss) {
        m_bulletManager->DestroyBulletList();
        Fade(*m_fadeOut, true);
        StartRoutine(GoResultCoroutine());
        return;
    }

    // The stock is read back from the store, so the extra life and bomb are added to what is
    // stored there and not to the starting numbers.
    m_ingameUI->SetLifeCount(CustomPlayerPrefs::GetInt(PrefKey::LIFECOUNT) + 1, false);
    m_ingameUI->SetBombCount(CustomPlayerPrefs::GetInt(PrefKey::BOMBCOUNT) + 1, false);
    // Must come before the number is raised, because the coroutine is given the beaten boss's
    // number, which is the backdrop to remove.
    StartRoutine(ChangeBackCoroutine(m_stageNum));
    ++m_stageNum;
    if (m_stageNum < kLastBoss)
        m_bgmPlayer->PlayStageBGM(m_stageNum);
    // Stored before the fight begins, so that anything reading the number from then on finds the
    // new boss.
    CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, m_stageNum);
    m_stageDirectionManager->StartBossFight();
}

Routine BossRushManager::ChangeBackCoroutine(int stageNum)
{
    const Ref<DirectionObject> old = m_bossBackArray[stageNum];
    // After boss 3 the next number is 4, which has no backdrop: the old one just fades out, and
    // the coroutine ends without destroying it.
    const Ref<DirectionObject> next = stageNum + 1 < kLastBoss ? m_bossBackArray[stageNum + 1] : nullptr;
    if (next)
        next->gameObject.SetActive(true);
    // The new backdrop is active for two waits before its own fade begins, and the old one starts
    // to fade one wait earlier.
    co_await NextFrame();
    Fade(*old, false);
    if (!next)
        co_return;

    co_await NextFrame();
    Fade(*next, true);
    // The old backdrop is removed only once its sprite is fully transparent; destroying it sooner
    // would cut the fade short.
    co_await Until([old] { return old->GetComponent<SpriteRenderer>()->color.a <= 0; });
    Destroy(old->gameObject);
}

Routine BossRushManager::GoResultCoroutine()
{
    co_await Frames(182);
    LoadScene("result");
}

} // namespace lf
