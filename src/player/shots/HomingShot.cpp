/*
 * Runs a shot as two routines. Fly picks an enemy in its first frame, circles until the heading
 * meets the bearing taken then, and steers at the enemy from there on; after each of these steps
 * Advance moves the shot and looks for reasons to end it. Fade thins it out and hides the object,
 * while Fly still moves it.
 */
#include "player/shots/HomingShot.h"

#include "bullets/Target2D.h"
#include "bullets/effects/EnemyHitEffect.h"
#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "player/shots/ShotMotion.h"

namespace lf {
namespace {

constexpr ShotBounds kField{.left = -7.76f, .right = 8.04f, .bottom = -8.5f, .top = 10.21f};
constexpr float kLaunchSpeed = 0.3f;
constexpr float kAcceleration = 0.003f;
constexpr float kTurnStep = 5;
constexpr float kLowestTarget = -4.57f;
constexpr int kLifeFrames = 180;
constexpr int kFadeFrames = 30;

} // namespace

void HomingShot::Awake()
{
    enemyHitEffect = Instantiate<EnemyHitEffect>(damageEffect, transform.Position());
}

void HomingShot::Start()
{
    missile.InitCollider(gameObject);
    posVec = transform.Position();
    gameObject.SetActive(false);
}

void HomingShot::StartLockOnLaser(Vec3 startPos, float dir)
{
    isStart = true;
    transform.SetPosition(startPos);
    posVec = transform.Position();
    gameObject.SetActive(true);
    SetOpacity(1);

    target = nullptr;
    shotStep = Step::Search;
    // The search frame moves the shot without steering it, so a step left from an earlier flight
    // would throw it off its start.
    nextPosVec = {};
    startDir = dir;
    targetDir = 0;
    nowSpeed = kLaunchSpeed;
    addDir = 0;
    nowShootFrame = endFrame = 0;
    isSetTarget = isAddDir = isEnd = false;
    StartRoutine(Fly());
}

Routine HomingShot::Fly()
{
    while (true) {
        co_await NextFrame();
        if (isPause)
            continue;
        switch (shotStep) {
        case Step::Search:
            SearchTarget();
            shotStep = Step::Turn;
            break;
        case Step::Turn:
            Turn();
            break;
        case Step::Home:
            Home();
            break;
        }
        Advance();
    }
}

void HomingShot::SearchTarget()
{
    target = PickRandomEnemy();
    isSetTarget = target && target->transform.Position().y >= kLowestTarget;
    if (isSetTarget) {
        posVec = transform.Position();
        targetDir = DirBetween(transform, target->transform);
        isAddDir = Random::Below(0, 100) % 2 == 1;
    }
}

void HomingShot::Turn()
{
    // An enemy below `kLowestTarget` stays in `target`, so Home aims at it from the next frame;
    // the random heading lasts when there is no enemy.
    if (!isSetTarget || !target) {
        startDir = static_cast<float>(Random::Below(0, 360));
        shotStep = Step::Home;
        return;
    }
    Steer();
    // The heading is never wrapped, so most shots miss their moment and circle to the end.
    startDir += isAddDir ? kTurnStep : -kTurnStep;
    // `targetDir` dates from the search, so the bearing is taken afresh on a match. From 45
    // towards 91, nine steps of 5 give 90, which is close enough; towards 93, both 90 and 95 miss.
    if (std::abs(startDir - targetDir) <= 1) {
        startDir = DirBetween(transform, target->transform);
        shotStep = Step::Home;
    }
}

void HomingShot::Home()
{
    if (target)
        startDir = target->IsActive() ? DirBetween(transform, target->transform) : 90;
    Steer();
}

void HomingShot::Steer()
{
    // The step drops the fraction that the picture keeps: at 47.8 the shot flies along 47.
    nextPosVec = ShotStep(static_cast<int>(startDir), nowSpeed);
    PointAlong(transform, startDir);
}

void HomingShot::Advance()
{
    nowSpeed += kAcceleration;
    posVec += nextPosVec;
    transform.SetPosition(posVec);

    if (Target2D* enemy = Target2D::CheckForCollision(Target2D::TargetType::Enemy, posVec, missile)) {
        enemy->Hit(missile.missileType);
        Burst();
    }
    if (++nowShootFrame > kLifeFrames)
        EndBullet();
    if (posVec.x < kField.left || posVec.x > kField.right)
        EndBullet();
    if (posVec.y < kField.bottom || posVec.y > kField.top)
        EndBullet();
}

void HomingShot::OnTriggerEnter(GameObject& other)
{
    if (other.tag == EnemyBase::kTag)
        Burst();
}

void HomingShot::Burst()
{
    enemyHitEffect->StartEffect(transform.Position());
    EndBullet();
}

// Past its life or its field the shot calls this every frame, and each call adds a Fade that
// counts up the same `endFrame`: 1, 3, 6 and so on, so it is gone in about eight frames instead of
// 31.
void HomingShot::EndBullet()
{
    isEnd = true;
    StartRoutine(Fade());
}

Routine HomingShot::Fade()
{
    while (isEnd) {
        co_await NextFrame();
        if (endFrame >= kFadeFrames) {
            isEnd = false;
            gameObject.SetActive(false);
        }
        ++endFrame;
        if (isEnd)
            SetOpacity(1 - static_cast<float>(endFrame) / kFadeFrames);
    }
}

void HomingShot::SetOpacity(float opacity)
{
    for (const Ref<Renderer>& renderer : renderers)
        renderer->material.color.a = opacity;
}

} // namespace lf
