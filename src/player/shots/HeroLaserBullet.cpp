/*
 * Flies a straight shot that outlives its hits. SetBulletInfo fixes the step and arms the shot,
 * Update moves it and tests it against the enemies, and InitBullet parks it with an empty list of
 * victims, ready for another flight. Damage comes from Update, while the trigger adds nothing but
 * a spark.
 */
#include "player/shots/HeroLaserBullet.h"

#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "bullets/effects/EnemyHitEffect.h"
#include "core/audio/FxSoundPlayer.h"
#include "player/shots/ShotMotion.h"

#include <algorithm>

namespace lf {
namespace {

constexpr ShotBounds kField{.left = -4.76f, .right = 5.04f, .bottom = -4.5f, .top = 7.21f};

} // namespace

void HeroLaserBullet::Start()
{
    missile.InitCollider(gameObject);
    bulletManager = Find<BulletManager>("GameManager");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    enemiesHit.reserve(16);
    InitBullet();
}

void HeroLaserBullet::InitBullet()
{
    posVec = kShotParking;
    transform.SetPosition(posVec);
    missile.collision = false;
    enemiesHit.clear();
    gameObject.SetActive(false);
}

void HeroLaserBullet::SetBulletInfo(int bulletdir, float bulletSpeed, Vec3 pos)
{
    nextPosVec = ShotStep(bulletdir, bulletSpeed);
    posVec = pos;
    transform.SetPosition(posVec);
    PointAlong(transform, static_cast<float>(bulletdir));
    isStart = missile.collision = true;
}

void HeroLaserBullet::Update()
{
    if (isPause || !isStart)
        return;
    // Tested before the move, so the last step may carry the shot past the edge, where it stays
    // for one frame before it ends.
    if (!kField.Contains(posVec)) {
        EndBullet();
        return;
    }
    posVec += nextPosVec;
    transform.SetPosition(posVec);

    Target2D* target = Target2D::CheckForCollision(Target2D::TargetType::Enemy, posVec, missile);
    // An enemy that overlaps the shot for ten frames may be returned ten times, yet is hit once.
    if (target && std::ranges::count(enemiesHit, target) == 0) {
        Spark();
        target->Hit(missile.missileType);
        enemiesHit.push_back(target);
    }
}

void HeroLaserBullet::OnTriggerEnter(GameObject& other)
{
    if (other.tag == EnemyBase::kTag)
        Spark();
}

void HeroLaserBullet::Spark()
{
    if (const Ref<EnemyHitEffect> spark = bulletManager->GetDamageEff())
        spark->StartEffect(posVec);
    sfxPlayer->PlayFxSound(FxSoundPlayer::ENEMY_HIT);
}

} // namespace lf
