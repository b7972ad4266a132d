/*
 * Flies a hero's shot in a straight line, draws it and ends it at the field's edge or on an enemy.
 * SetBulletInfo gives it a position and a fixed step, and Update then moves it, draws it and looks
 * for a target. Either way of striking an enemy goes through Burst, which plays the sound, spawns
 * a homing coin and ends the shot.
 */
#include "player/shots/HeroBullet.h"

#include "bullets/BulletManager.h"
#include "bullets/DrawBullets.h"
#include "bullets/Target2D.h"
#include "bullets/effects/EnemyHitEffect.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Log.h"
#include "player/shots/ShotMotion.h"
#include "scoring/ScoreSoulManager.h"

namespace lf {
namespace {

constexpr ShotBounds kField{.left = -5.76f, .right = 5.04f, .bottom = -5.5f, .top = 7.21f};
// The heroes' pictures follow the six of the enemies.
constexpr int kFirstPicture = 6;

} // namespace

HeroBullet::HeroBullet(int type)
    : Missile2D(MissileType::HeroBullet), bulletType(type), bulletManager(Find<BulletManager>("GameManager")),
      soulManager(Find<ScoreSoulManager>("GameManager")), sfxPlayer(Find<FxSoundPlayer>("SFXPlayer"))
{
    // The hit box depends on the type; a type not named here gets none from this constructor.
    if (type == kZivuvir)
        InitCollider(0, -0.12f, 0.2f, 0.7f);
    else if (type == kZivuvirSoul)
        InitCollider(0.04f, -0.78f, 0.4f, 1.71f);
    else if (type == kGirl || type == kGirlSoul)
        InitCollider(0, 0, 0.2f, 0.7f);
    InitBullet();
}

void HeroBullet::InitBullet()
{
    posVec = kShotParking;
    active = collision = false;
}

void HeroBullet::SetBulletInfo(int bulletdir, float bulletSpeed, Vec3 pos, bool isShowEffect)
{
    if (isShowEffect)
        Log::Debug("HeroBullet.isShowEffect is true!");
    posVec = pos;
    dir = bulletdir;
    nextPosVec = ShotStep(bulletdir, bulletSpeed);
    // Update also needs active, which is not set here.
    isStart = collision = true;
}

void HeroBullet::Update()
{
    if (!active || pause || !isStart)
        return;
    // Tested before the step, so a shot that crosses the edge is still drawn there once and ends
    // on the next update.
    if (!kField.Contains(posVec)) {
        EndBullet();
        return;
    }
    posVec += nextPosVec;
    // Type 2, for example, uses picture 6 + 2 = 8.
    DrawBullets::DrawBullet(posVec.x, posVec.y, 1, kFirstPicture + bulletType, dir);

    if (Target2D* target = Target2D::CheckForCollision(Target2D::TargetType::Enemy, posVec, *this)) {
        // The spark may be absent; the hit counts all the same.
        if (const Ref<EnemyHitEffect> spark = bulletManager->GetDamageEff())
            spark->StartEffect(posVec);
        Burst();
        target->Hit(missileType);
    }
}

void HeroBullet::OnTriggerEnter(GameObject& other)
{
    // Only bursts the shot; the call to Hit belongs to the check in Update.
    if (other.tag == EnemyBase::kTag)
        Burst();
}

void HeroBullet::Burst()
{
    sfxPlayer->PlayFxSound(FxSoundPlayer::ENEMY_HIT);
    soulManager->SpawnScoreSoul(posVec, ScoreCoin::STATE_HOMING);
    EndBullet();
}

} // namespace lf
