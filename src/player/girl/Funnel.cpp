/*
 * Flies one crane that picks a random enemy, keeps aiming at it and fires when asked to. Update
 * first settles the target, then acts on funnelState, which GirlShoot changes from outside: the
 * crane either sticks to the ship's side or darts about the enemy. A dart runs from posVec to
 * targetPosVec, and Follow keeps posVec current so that the first dart starts where the crane is.
 * Once told to leave, it does nothing but fly out and destroy itself.
 */
#include "player/girl/Funnel.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "engine/base/Random.h"
#include "player/shots/ShotMotion.h"

#include <algorithm>

namespace lf {
namespace {

constexpr float HERO_POS_DISTANCE = 0.7f;
constexpr float kRightOptionDistance = 0.9f;

// Darts end within these.
constexpr float GAME_WIDTH_X_MIN = -4.87f;
constexpr float GAME_WIDTH_X_MAX = 3.9f;
constexpr float GAME_WIDTH_Y_MIN = -4.86f;
constexpr float GAME_WIDTH_Y_MAX = 6.23f;

constexpr ShotBounds kSight{.left = -5.6f, .right = 5.6f, .bottom = -5, .top = 6.5f};
constexpr float kWaitingEnemyX = 7; // enemies further right are not in play
constexpr double kAimSeconds = 0.5;
constexpr double kRestSeconds = 3;
constexpr float kLeash = 3; // from its target

// A little way off, to either side.
float StandOff()
{
    const float distance = Random::Float(1, 2.5f);
    return Random::Below(0, 100) % 2 == 1 ? -distance : distance;
}

} // namespace

void Funnel::CoopInit()
{
    // Has to run before Start, which falls back to player 1's ship if nothing is set.
    m_heroPos = Find("CoopHero");
}

void Funnel::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    posVec = transform.Position();
    if (!m_heroPos)
        m_heroPos = Find("Hero");
}

void Funnel::Shoot(ShotOwner owner)
{
    if (!isSetTarget)
        return;
    // The angle is the one from the last Aim and loses its fraction here: 87.9 becomes 87.
    const HeroShot shot{.from = transform.Position() + Vec3(-0.15f, 0.2f, 0),
                        .dir = static_cast<int>(targetDir),
                        .speed = 0.25f,
                        .isSoulShot = shootBulletState == EnvValue::HERO_STATE_SOUL_COL ||
                                      shootBulletState == EnvValue::HERO_STATE_SECOND_SOUL_COL};
    shot.Fire(*bulletManager, owner);
}

void Funnel::Update()
{
    if (isPause)
        return;
    if (isStartOutScreen) {
        LeaveScreen();
        return;
    }
    if (!isSetTarget)
        SearchTarget();
    // Tested again rather than joined with an else, so a target found just now is checked in the
    // same frame.
    if (isSetTarget)
        CheckTarget();

    switch (funnelState) {
    case kLeftOption:
        Follow(-HERO_POS_DISTANCE);
        break;
    case kRightOption:
        Follow(kRightOptionDistance);
        break;
    case kAttack:
        Attack();
        break;
    case kAttackAndFire:
        Attack();
        ShootEnemy();
        break;
    }
}

void Funnel::LeaveScreen()
{
    transform.Move({-15 * Time::Delta(), 0, 0});
    if (transform.Position().x < -10.3f)
        Destroy(gameObject);
}

void Funnel::SearchTarget()
{
    target = PickRandomEnemy();
    isSetTarget = target && target->transform.Position().x <= kWaitingEnemyX;
    if (isSetTarget)
        Aim();
}

void Funnel::CheckTarget()
{
    // The enemy may have gone since the last frame, so the reference is tested before its position
    // is read.
    isSetTarget = target && kSight.Contains(target->transform.Position());
    if (isSetTarget && Time::Now() - checkTime > kAimSeconds)
        Aim();
}

void Funnel::Aim()
{
    checkTime = Time::Now();
    targetDir = DirBetween(transform, target->transform);
}

void Funnel::Follow(float offset)
{
    transform.SetPosition(m_heroPos->transform.Position() + Vec3(offset, 0, 0));
    posVec = transform.Position();
}

void Funnel::Attack()
{
    // Without a target a dart under way halts where it is.
    if (!isSetTarget)
        return;
    const Vec2 way = target->transform.Position() - transform.Position();
    if (isStartMove)
        Move();
    else if (Length(way) > kLeash || Time::Now() - waitTime > kRestSeconds)
        StartMove();
}

void Funnel::StartMove()
{
    const Vec3 enemy = target->transform.Position();
    // Each axis gets its own offset of 1 to 2.5 either way, and the clamp keeps the end in the
    // play area: an enemy at x = 3 with an offset of 2 gives 5, cut to 3.9.
    targetPosVec.x = std::clamp(enemy.x + StandOff(), GAME_WIDTH_X_MIN, GAME_WIDTH_X_MAX);
    targetPosVec.y = std::clamp(enemy.y + StandOff(), GAME_WIDTH_Y_MIN, GAME_WIDTH_Y_MAX);
    isStartMove = true;
}

void Funnel::Move()
{
    // moveDistance is the share of the way covered, and its growth rises by 0.003 per call. On a
    // first dart it is 0.989 after 23 calls and 1.068 after 24, so the 25th call ends the dart.
    // The crane stops just short of the end point, and posVec takes up its real position for the
    // next dart.
    if (moveDistance >= 1) {
        isStartMove = false;
        posVec = transform.Position();
        moveDistance = 0;
        moveSpeed = MOVE_SPEED_ORG;
        waitTime = Time::Now();
    }
    transform.SetPosition({Lerp(posVec, targetPosVec, moveDistance), 0});
    moveDistance += moveSpeed;
    moveSpeed += 0.003f;
}

} // namespace lf
