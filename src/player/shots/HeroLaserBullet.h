#pragma once

#include "bullets/Missile2D.h"
#include "core/BaseObject.h"

namespace lf {

class BulletManager;
class FxSoundPlayer;
class Target2D;

// A length of laser that pierces: it hurts each enemy once and flies on. It parks itself in its first
// frame.
class HeroLaserBullet final : public BaseObject {
public:
    // The caller activates the object. `bulletSpeed` is in units per frame.
    void SetBulletInfo(int bulletdir, float bulletSpeed, Vec3 pos);
    void InitBullet();
    void EndBullet() { InitBullet(); }

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;

    void Spark();

    Missile2D missile{Missile2D::MissileType::HeroLaserBullet};
    Vec3 posVec; // where it is; parked far off while unused
    Vec3 nextPosVec;
    std::vector<const Target2D*> enemiesHit; // only ever compared
    Ref<BulletManager> bulletManager;
    Ref<FxSoundPlayer> sfxPlayer;
};

} // namespace lf
