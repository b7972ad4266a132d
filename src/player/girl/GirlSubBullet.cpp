/*
 * Runs one feather as a small state machine, one step per frame: it turns upright, hovers, and
 * once released aims a single time and flies until it is out of the field. `Update` looks for a
 * hit only if the step said that the feather can hurt. `EndBullet` hides the object and sets the
 * next round up, so the same feather is used again and again.
 */
#include "player/girl/GirlSubBullet.h"

#include "bullets/Target2D.h"
#include "engine/base/Random.h"
#include "player/shots/ShotMotion.h"

namespace lf {
namespace {

constexpr ShotBounds kField{.left = -15, .right = 15, .bottom = -10.63f, .top = 10.63f};

// The top line itself is already out.
bool IsOut(Vec3 at)
{
    return !kField.Contains(at) || at.y >= kField.top;
}
constexpr float kSpeed = 0.4f;
constexpr float kRightmostTarget = 5;

} // namespace

void GirlSubBullet::Start()
{
    missile.InitCollider(gameObject);
    EndBullet();
    isStart = true;
}

void GirlSubBullet::ShootBullet()
{
    bulletState = State::Aim;
    missile.collision = true;
}

void GirlSubBullet::EndBullet()
{
    startDir = Random::Float(-80, 80);
    transform.SetAngle(startDir);
    bulletState = State::Turn;
    rotChangeDistance = 0;
    waitFrame = 0;
    missile.collision = false;
    gameObject.SetActive(false);
}

void GirlSubBullet::Update()
{
    // `Step` comes last, so a pause also freezes the turn and the wait.
    if (!isStart || isPause || !Step())
        return;
    // A hit in every frame is plenty: each counts as a plain shot.
    if (Target2D* target =
            Target2D::CheckForCollision(Target2D::TargetType::Enemy, transform.Position(), missile))
        target->Hit(Missile2D::MissileType::HeroBullet);
}

bool GirlSubBullet::Step()
{
    switch (bulletState) {
    case State::Turn:
        return Turn();
    case State::Wait:
        return Hover();
    case State::Aim:
        return Aim();
    case State::Fly:
        return Fly();
    }
    return false;
}

bool GirlSubBullet::Turn()
{
    // From a start tilt of 80, a distance of 0.5 gives 40. At 0.02 a frame the turn takes about 50
    // frames.
    nextDir = Lerp(startDir, 0.0f, rotChangeDistance);
    transform.SetAngle(nextDir);
    if (rotChangeDistance >= 1) {
        rotChangeDistance = 0;
        bulletState = State::Wait;
        return false;
    }
    rotChangeDistance += 0.02f;
    return true;
}

bool GirlSubBullet::Hover()
{
    // The state stays `Wait`: after 60 frames the feather hangs there harmless until `ShootBullet`
    // changes it.
    if (waitFrame >= START_SHOT_FRAME)
        return false;
    ++waitFrame;
    return true;
}

bool GirlSubBullet::Aim()
{
    const Ref<GameObject> enemy = PickRandomEnemy();
    // An enemy to the right of 5 counts as none; the feather then takes a random heading.
    const bool hasTarget = enemy && enemy->transform.Position().x <= kRightmostTarget;
    nextDir =
        hasTarget ? DirBetween(transform, enemy->transform) : static_cast<float>(Random::Below(30, 150));
    PointAlong(transform, nextDir);
    // `Fly` writes the position from `posVec`, so it has to start from where the feather is now.
    posVec = transform.Position();
    bulletState = State::Fly;
    return hasTarget;
}

bool GirlSubBullet::Fly()
{
    // The cast drops the fraction: a heading of 92.7 flies as 92.
    posVec += ShotStep(static_cast<int>(nextDir), kSpeed);
    transform.SetPosition(posVec);
    if (IsOut(posVec))
        EndBullet();
    return true;
}

} // namespace lf
