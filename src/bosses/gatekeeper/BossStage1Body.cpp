/*
 * Runs whichever attack SetPattern last chose, one step per unpaused frame, from Update.
 * SetPattern resets atkCount, which the attacks share, and while isMove is set Update climbs to
 * the fighting height before it attacks. The body's stride drives both the climb and the scroll of
 * the background. DeadBoss ends moves and attacks at once, while the explosion plays in a routine
 * of its own.
 */
#include "bosses/gatekeeper/BossStage1Body.h"

#include "bosses/FinalExplosion.h"
#include "bosses/MagicCircle.h"
#include "bosses/gatekeeper/SmallShot.h"
#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "bullets/effects/LeafEffectManager.h"
#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "stage/backgrounds/BackRoad.h"

namespace lf {

void BossStage1Body::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    leafEffManager = Find<LeafEffectManager>("GameManager");
    // In the boss rush stageBack is not looked up, which ProcessAni allows for.
    if (CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) != EnvValue::GAME_MODE_BOSSRUSH)
        stageBack = Find<BackRoad>("BackGround");
    m_difficult = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    SetCollision(false);
}

void BossStage1Body::SetPattern(int patterIndex)
{
    index = patterIndex;
    atkCount = 0;
    m_sprayWaitFrame = 0;
    if (index == kWalls) {
        leafEffManager->StartBulletPatternEffect(transform.Position());
        StartRoutine(ProcessMagicCircle());
        return;
    }
    if (index == kStream)
        isMove = true;
    m_magicCircle->StopMagicCircle();
}

void BossStage1Body::SetCollision(bool isEnable)
{
    GetComponent<Target2D>()->EnableCollision(isEnable);
}

void BossStage1Body::DeadBoss()
{
    if (isDead)
        return;
    isDead = true;
    bulletManager->HideBullet(0);
    StartRoutine(ProcessDead());
}

void BossStage1Body::Update()
{
    if (isPause)
        return;
    // Comes before the death test, so a dead body still sets the background's speed.
    ProcessAni();
    if (isDead)
        return;
    if (isMove)
        ProcessMove();
    // A second test and not an else: the frame that finds the height reached also attacks.
    if (!isMove)
        ProcessPattern();
}

void BossStage1Body::ProcessAni()
{
    constexpr float kStride = 1.9f;

    // Returns while the time stays on the same side of 1.9, so the speed is set on a crossing and
    // not in each frame.
    if (backMoveMode ? bodyAniTime > kStride : bodyAniTime < kStride)
        return;
    backMoveMode = !backMoveMode;
    if (stageBack)
        stageBack->speed = backMoveMode ? 0.08f : -0.002f;
}

void BossStage1Body::ProcessMove()
{
    // The body rises only while backMoveMode is off, so it climbs in strides.
    if (transform.Position().y > kFightingHeight)
        isMove = false;
    else if (!backMoveMode)
        transform.Translate(kAxisY * (0.3f * Time::Delta()));
}

void BossStage1Body::ProcessPattern()
{
    switch (index) {
    case kStream:
        return ProcessBulletWay();
    case kWalls:
        return ProcessTransTarget();
    case kSpray:
        return ShootSpray();
    }
}

// Six streams that sway together. They set no size, so each bullet keeps the one it last had.
void BossStage1Body::ProcessBulletWay()
{
    constexpr PerDifficulty<int> kSway{.easy = 6, .normal = 10, .hard = 20, .extreme = 40};

    if (atkCount++ % 5 != 0)
        return;
    for (int dir = 0; dir < 360; dir += 60) {
        BulletBase& bullet = bulletManager->GetBullet();
        bullet.SetBulletInfo(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, dir + addDir, 0.1f);
        bullet.StartShoot(transform.Position());
    }
    // The step after a turn keeps the old sense: climbing from 0 on normal, the angle passes the
    // limit of 10 at 12, goes on to 15 and only then comes back.
    const int sense = isReverse ? 1 : -1;
    if (addDir * sense > kSway.At(m_difficult))
        isReverse = !isReverse;
    addDir += 3 * sense;
}

// Walls of swords slide in from both sides and wait; the upper ones then strike, the lower ones rise.
void BossStage1Body::ProcessTransTarget()
{
    constexpr PerDifficulty<int> kVolleys{.easy = 3, .normal = 5, .hard = 10, .extreme = 10};
    constexpr PerDifficulty<int> kRows{.easy = 6, .normal = 8, .hard = 10, .extreme = 10};

    // Counts 0 to 180 belong to the attack and one more frame resets them, so the volleys repeat
    // every 182 frames.
    if (atkCount > 180) {
        atkCount = bulletCount = 0;
        return;
    }
    // Volleys leave at counts 0, 10, 20 and so on; on normal the fifth and last is at 40.
    if (atkCount % 10 == 0 && bulletCount++ < kVolleys.At(m_difficult)) {
        // Row 5 puts its upper swords at height 3 with speed 0.06 and its lower ones at -1 with
        // 0.15. Upper speeds shrink with the row, and row 13 would turn negative.
        for (int row = 0; row < kRows.At(m_difficult); ++row) {
            ShootWallRow(5 - 0.4f * row, BULLET_TYPE_TARGET, 0, 0.1f - 0.008f * row);
            ShootWallRow(1 - 0.4f * row, BULLET_TYPE_DIR, 90, 0.05f + 0.02f * row);
        }
    }
    ++atkCount;
}

// One sword from either side. Later volleys slide in less far; the arguments give the last stage.
void BossStage1Body::ShootWallRow(float y, int type, int dir, float speed)
{
    for (const float x : {4.92f, -4.92f}) {
        BulletBase& bullet = bulletManager->GetBullet();
        bullet.SetSize(kSmallShotSize, 0, 0);
        bullet.SetBulletInfo3(BULLET_TYPE_DIR, BULLET_BASE_PIC_SWORD, x > 0 ? 180 : 0, 0.03f,
                              45 - atkCount,                                       //
                              BULLET_TYPE_TARGET, BULLET_BASE_PIC_PLAIN, 0, 0, 60, //
                              type, BULLET_BASE_PIC_PLAIN, dir, speed);
        bullet.StartShoot({x, y, 0});
    }
}

void BossStage1Body::ShootSpray()
{
    // Holds fire for 120 steps after SetPattern, then gives the fan a count that begins at 0.
    if (m_sprayWaitFrame < 120)
        ++m_sprayWaitFrame;
    else
        m_fan.Step(*bulletManager, transform.Position(), atkCount++);
}

Routine BossStage1Body::ProcessMagicCircle()
{
    co_await Frames(101);
    m_magicCircle->StartMagicCircle(0, 1.5f, 2);
}

Routine BossStage1Body::ProcessDead()
{
    co_await NextFrame();
    co_await FinalExplosion(explosion, transform.Position());
    // This routine does not destroy the object; the flag marks the end of the explosion.
    isExplosionEnd = true;
}

} // namespace lf
