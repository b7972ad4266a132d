/*
 * Moves and fires one enemy according to a pattern set from outside. `SetPattern` starts the drift
 * a pattern calls for, and `Update` then circles and shoots, scatters bullets or adds nothing,
 * depending on the pattern. Shot and death counts run in updates, while the circling goes by
 * elapsed time; a pause holds both. `DeadBoss` turns `Update` over to `ProcessDead` for good,
 * which goes through `deadStep` and ends by destroying the object.
 */
#include "bosses/gatekeeper/BossStage1Head.h"

#include "bosses/gatekeeper/SmallShot.h"
#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "bullets/explosions/CrossExplosion.h"
#include "core/Difficulty.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "engine/base/Random.h"

#include <cmath>

namespace lf {
namespace {

constexpr Vec2 centerPos{0, 3};
constexpr float kRadiansPerSecond = 1.8f;

// Turns `pos` about `center`, counter-clockwise for a positive angle, and keeps its distance. The
// result lies at depth 0 whatever the depth before. At 1.8 radians a second a full circle takes
// about 3.5 seconds.
Vec3 GetRotPos(Vec2 pos, Vec2 center, float radians)
{
    const Vec2 arm = pos - center;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {center.x + arm.x * cosine - arm.y * sine, center.y + arm.x * sine + arm.y * cosine, 0};
}

} // namespace

void BossStage1Head::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    sfx = Find<FxSoundPlayer>("SFXPlayer");
    mover = GetComponent<DirectionUtil>();
    deadMover = GetComponent<DirectionObject>();
    m_difficult = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    // Undoes an earlier `SetCollision(true)`, so a caller has to enable hits after this has run.
    SetCollision(false);
}

void BossStage1Head::SetPattern(int index)
{
    // Must come before the tests below, as `IsCircling` reads it. With the old value, a rest that
    // follows `kCircle` would still count as circling and start no drift.
    patternIndex = index;
    atkCount = 0;
    if (index == kSlowReturn)
        DriftHome(0.01f);
    else if (index == kCircle)
        shootFrame = 5;
    else if (index == kSprinkle || index == kWithdraw || (index == kRest && !IsCircling()))
        DriftHome(0.02f);
}

void BossStage1Head::SetCollision(bool isEnable)
{
    GetComponent<Target2D>()->EnableCollision(isEnable);
}

void BossStage1Head::DeadBoss()
{
    isDead = true;
    // Only the drift home is left of this pattern: `Update` tests `isDead` first, so no bullets
    // are scattered.
    SetPattern(kSprinkle);
}

void BossStage1Head::Update()
{
    if (isPause)
        return;
    if (isDead) {
        ProcessDead();
    } else if (IsCircling()) {
        ProcessMoveCircle();
        ProcessNormalShoot();
    } else if (patternIndex == kSprinkle) {
        ProcessRandBUllet();
    }
}

bool BossStage1Head::IsCircling() const
{
    return patternIndex == kCircle || (patternIndex == kRest && m_difficult == DIFFICULTY_EXTREME);
}

void BossStage1Head::DriftHome(float speed)
{
    const Vec3 now = transform.Position();
    mover->SetMover(now.x, now.y, kHome.x, kHome.y, speed, 0.00001f);
    mover->StartMove(true);
}

void BossStage1Head::ProcessMoveCircle()
{
    transform.SetPosition(GetRotPos(transform.Position(), centerPos, kRadiansPerSecond * Time::Delta()));
}

// The period is drawn anew after every shot while the count runs on, so the gaps are uneven.
void BossStage1Head::ProcessNormalShoot()
{
    constexpr PerDifficulty<int> kShotsDown{.easy = 0, .normal = 1, .hard = 1, .extreme = 4};

    // A count of 0 fires at once, whatever the period. If 12 is drawn then, the next shot comes at
    // count 12; if that draws 20, the one after comes at count 20, only eight updates later.
    if (atkCount++ % shootFrame != 0)
        return;
    if (m_difficult >= DIFFICULTY_HARD)
        Fire(*bulletManager, transform.Position(), {.dir = 90, .speed = 0.03f});
    for (int i = 0; i < kShotsDown.At(m_difficult); ++i) {
        const int scatter = m_difficult == DIFFICULTY_EXTREME ? Random::Between(-5, 4) : 0;
        Fire(*bulletManager, transform.Position(), {.dir = 270 + scatter, .speed = 0.03f});
    }
    shootFrame = Random::Between(10, 29);
}

void BossStage1Head::ProcessRandBUllet()
{
    constexpr PerDifficulty<int> kPercent{.easy = 31, .normal = 71, .hard = 100, .extreme = 100};

    const int percent = kPercent.At(m_difficult);
    if (percent < 100 && Random::Below(0, 100) >= percent)
        return;
    const int count = m_difficult == DIFFICULTY_EXTREME ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const int dir = Random::Below(0, 360);
        Fire(*bulletManager, transform.Position(), {.dir = dir, .speed = Random::Float(0.02f, 0.05f)});
    }
}

// Runs once per update. Each move and the explosion are started in the same update that changes
// `deadStep`, so none is started twice.
void BossStage1Head::ProcessDead()
{
    const Vec3 position = transform.Position();
    switch (deadStep) {
    case DeadStep::Lunge:
        StarDeadMove(-8.21f, 0.02f, 0.002f);
        deadStep = DeadStep::Scream;
        break;
    case DeadStep::Scream:
        if (position.z <= 8.1f) {
            sfx->PlayFxSound(FxSoundPlayer::BOSS_END);
            deadStep = DeadStep::Stare;
        }
        break;
    case DeadStep::Stare:
        if (++deadFrame >= 120) {
            StarDeadMove(9.21f, 0.005f, -0.001f);
            deadStep = DeadStep::Recede;
        }
        break;
    case DeadStep::Recede:
        // The move aims at 9.21, so this is met just short of its end. The explosion is played at
        // depth 0, keeping only the head's x and y.
        if (position.z >= 9.1f) {
            Instantiate<CrossExplosion>(explosion, position)->StartExplosion({position.x, position.y, 0});
            deadStep = DeadStep::Gone;
        }
        break;
    case DeadStep::Gone:
        Destroy(gameObject, 0.1f);
        break;
    }
}

// Along the camera's line of sight.
void BossStage1Head::StarDeadMove(float depth, float speed, float spinUp)
{
    deadMover->StartMoveZ({-0.015f, 1.077f, depth}, speed, false);
    mover->SetRotate(true, spinUp);
}

} // namespace lf
