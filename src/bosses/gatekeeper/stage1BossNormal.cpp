/*
 * Plays a boss that enters, attacks in turns and dies, with one action chosen per update.
 * `SetStart` begins the entrance, which passes into the first attack; after that `EndAttack` picks
 * a new one whenever `nowAttackFrame` exceeds `attackFrame`. The attacks share `moveStep` for
 * their stage and `atkCount` for their rhythm, and both have to be back at 0 when a new attack
 * begins. `DeadBoss` stops all this, and `ProcessDead` plays out the end.
 */
#include "bosses/gatekeeper/stage1BossNormal.h"

#include "bosses/gatekeeper/SmallShot.h"
#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "bullets/explosions/BossNormalExplosion.h"
#include "core/Difficulty.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionUtil.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <array>

namespace lf {
namespace {

constexpr Vec2 kTop{0, 4.78f};

} // namespace

void stage1BossNormal::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    mover = GetComponent<DirectionUtil>();
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    flash = Find<DirectionUtil>("flash");
    thisTarget = GetComponent<Target2D>();
    m_difficult = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);

    FindChild<SkeletonAnimation>("BossStage1")->Queue("wait", SkeletonAnimation::Repeat::Loop, 2);
    // Only prepares the flash; `ProcessDead` starts it.
    flash->SetAlphaMode(true, 0.015f);
    thisTarget->EnableCollision(false);
}

void stage1BossNormal::SetStart()
{
    isStart = true;
    patternIndex = Attack::Entrance;
}

void stage1BossNormal::DeadBoss()
{
    // A second call would otherwise clear the bullets again.
    if (isDead)
        return;
    bulletManager->HideBullet(0);
    thisTarget->EnableCollision(false);
    isDead = true;
    mover->StartMove(false);
}

void stage1BossNormal::Event(const SkeletonAnimation& state, int trackIndex, std::string_view event,
                             int value)
{
    Log::Info("{} {}: event {}, {}", trackIndex, state.ClipName(), event, value);
}

void stage1BossNormal::Update()
{
    if (isPause || !isStart)
        return;
    if (isDead) {
        // Comes before the attack timer, so death cuts an attack short. A length of 300 gives 301
        // updates of attack, 0 to 300, and the change to the next takes one more.
        ProcessDead();
    } else if (nowAttackFrame > attackFrame) {
        EndAttack();
    } else {
        ProcessAttack();
        ++nowAttackFrame;
    }
}

void stage1BossNormal::ProcessAttack()
{
    switch (patternIndex) {
    case Attack::Target:
        return ProcessBossPatternTarget();
    case Attack::Spray:
        return ProcessBossPatternSpray();
    case Attack::Flower:
        return ProcessBossPatternFlower();
    case Attack::Entrance:
        return ProcessFightPos();
    }
}

// A move under way is left to finish: every attack waits for it.
void stage1BossNormal::EndAttack()
{
    // Indexed by `Attack`, so the order has to match: `Spray` gets 500. With three entries the
    // draw cannot yield `Entrance`, which comes fourth.
    constexpr std::array kLengths{300, 500, 400};

    moveStep = atkCount = nowAttackFrame = 0;
    // If the fan stayed at 70 or more, the next spray would leave the middle after a single step.
    m_fan.opening = 0;
    sfxPlayer->PlayFxSound(FxSoundPlayer::STAGE_1_BOSS_LAUGH);
    do
        patternIndex = static_cast<Attack>(Random::Below(0, kLengths.size()));
    while (patternIndex == beforePattenrIndex);
    // It starts out as `Target`, which is also the attack that follows the entrance, so the first
    // draw cannot repeat that one either.
    beforePattenrIndex = patternIndex;
    attackFrame = kLengths[static_cast<int>(patternIndex)];
}

// Each update moves it 0.1 in depth and 0.05 up, so a start at -7 takes about 70 updates and
// raises it by 3.5. The last step may overshoot, hence the depth is set to exactly 0 before it can
// be hit.
void stage1BossNormal::ProcessFightPos()
{
    const Vec3 nowPos = transform.Position();
    if (nowPos.z <= 0) {
        transform.Move({0, 0.05f, 0.1f});
        return;
    }
    transform.SetPosition({nowPos.x, nowPos.y, 0});
    patternIndex = Attack::Target;
    thisTarget->EnableCollision(true);
}

// From corner to corner by way of the top, with a volley at every stop.
void stage1BossNormal::ProcessBossPatternTarget()
{
    constexpr std::array kStops{Vec2{3.39f, 3.97f}, kTop, Vec2{-4.07f, 3.83f}, kTop};

    if (!mover->IsMoveEnd())
        return;
    // Fired before the dash starts, so the volley leaves from the stop itself.
    ShootTargetShot();
    Dash(kStops[moveStep]);
    moveStep = (moveStep + 1) % kStops.size();
}

// Down to the middle to open the fan, then back up under it to make rain.
void stage1BossNormal::ProcessBossPatternSpray()
{
    enum { kDive, kOpen, kClimb };

    if (moveStep == kClimb) {
        // Unlike the other stages this one does not wait for the move: the fan goes on during the
        // climb, and the rain joins in once the top is reached.
        ShootSpray(mover->IsMoveEnd());
        return;
    }
    if (!mover->IsMoveEnd())
        return;
    if (moveStep == kDive) {
        ShootTargetShot();
        Dash({0.09f, 0.31f});
        moveStep = kOpen;
        return;
    }
    ShootSpray(false);
    // The fan widens from spray frame 90 on, so it gets to 70.5 at frame 136, and the climb starts
    // then.
    if (m_fan.opening >= 70) {
        Glide(kTop);
        moveStep = kClimb;
    }
}

void stage1BossNormal::ProcessBossPatternFlower()
{
    enum { kClimb, kBloom };

    if (!mover->IsMoveEnd())
        return;
    if (moveStep == kClimb) {
        Glide({0.03f, 4.78f});
        // `atkCount` is still 0 on arrival, so the first flower opens at once and the others
        // follow 100 updates apart, at most four in one attack.
        moveStep = kBloom;
    } else if (atkCount++ % 100 == 0) {
        ShootFlowerPattenr();
    }
}

// A line of swords along the aim, the first the fastest; on extreme one more line to either side.
void stage1BossNormal::ShootTargetShot()
{
    // The last of five swords flies at 0.07, the last of ten at 0.045. On extreme a volley has 30.
    const int count = m_difficult > DIFFICULTY_NORMAL ? 10 : 5;
    for (int i = 0; i < count; ++i) {
        for (const int offset : {0, 30, -30}) {
            if (offset == 0 || m_difficult == DIFFICULTY_EXTREME)
                Fire(*bulletManager, transform.Position(),
                     {.type = BULLET_TYPE_TARGET,
                      .pic = BULLET_BASE_PIC_SWORD,
                      .dir = offset,
                      .speed = 0.09f - 0.005f * i});
        }
    }
}

void stage1BossNormal::ShootSpray(bool withRain)
{
    constexpr PerDifficulty<int> kRainPeriod{.easy = 50, .normal = 30, .hard = 10, .extreme = 1};

    // The fan gets the count before the increment, starting at 0, as `Step` expects. The rain
    // below tests the count after it.
    m_fan.Step(*bulletManager, transform.Position(), atkCount++);
    if (!withRain || atkCount % kRainPeriod.At(m_difficult) != 0)
        return;
    const float x = Random::Float(-4, 4);
    const float y = Random::Float(4.2f, 6.34f);
    Fire(*bulletManager, {x, y, 0}, {.dir = 270, .speed = Random::Float(0.02f, 0.06f)});
}

// Eight buds that fly straight for a second, and then each unroll into two curls of opposite sense.
void stage1BossNormal::ShootFlowerPattenr()
{
    constexpr PerDifficulty<int> kCurlLength{.easy = 5, .normal = 5, .hard = 10, .extreme = 20};

    const int firstDir = Random::Between(1, 43);
    // Gives exactly eight directions. The curls of a bud share direction and speed for the first
    // 60 frames and so fly as one; after that, `k` spreads their speeds and `turn` parts them.
    // Easy makes 80 bullets, extreme 320.
    for (int dir = firstDir; dir < firstDir + 360; dir += 45) {
        for (int k = 0; k < kCurlLength.At(m_difficult); ++k) {
            for (const float turn : {0.1f, -0.1f}) {
                BulletBase& bullet = bulletManager->GetBullet();
                bullet.SetSize(1, 0, 0);
                bullet.SetBulletInfo2(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, dir, 0.03f, 60, //
                                      BULLET_TYPE_CIRCLE, BULLET_BASE_PIC_PLAIN, dir, 0.03f + 0.003f * k);
                bullet.SetAddDir(0, turn, 0);
                bullet.StartShoot(transform.Position() + kGatekeeperMuzzle);
            }
        }
    }
}

void stage1BossNormal::Dash(Vec2 target)
{
    MoveTo(target, 0.05f, -0.0013f);
}

void stage1BossNormal::Glide(Vec2 target)
{
    MoveTo(target, 0.01f, 0);
}

// Starts from the present position and replaces the mover's target at once, so the attacks check
// `IsMoveEnd` before they call it.
void stage1BossNormal::MoveTo(Vec2 target, float speed, float upSpeed)
{
    const Vec3 nowPos = transform.Position();
    mover->SetMover(nowPos.x, nowPos.y, target.x, target.y, speed, upSpeed);
    mover->StartMove(true);
}

void stage1BossNormal::ProcessDead()
{
    switch (deadStep) {
    case DeadStep::Exploding:
        if (deadFrame == 0) {
            const auto bossExplosion = Instantiate<BossNormalExplosion>(explosion, transform.Position());
            bossExplosion->StartExplosion(transform.Position());
            Destroy(bossExplosion, 5);
        } else if (deadFrame >= 120) {
            flash->StartAlpha(true);
            // The increment at the end makes this 1 for the first update of `Flash`, so that step
            // lasts at least 180 updates.
            deadFrame = 0;
            deadStep = DeadStep::Flash;
        }
        break;
    case DeadStep::Flash:
        // `Stage1BossManager` changes the scene when this same alpha reaches 1, so the flash must
        // not fade before it is fully white.
        if (deadFrame >= 180 && flash->GetComponent<Renderer>()->material.color.a >= 1) {
            flash->SetAlphaMode(false, 0.01f);
            flash->StartAlpha(true);
            deadStep = DeadStep::Gone;
        }
        break;
    case DeadStep::Gone:
        Destroy(gameObject, 0.1f);
        break;
    }
    ++deadFrame;
}

} // namespace lf
