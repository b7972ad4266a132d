#pragma once

#include "bullets/Missile2D.h"
#include "engine/base/Ref.h"

namespace lf {

class BulletManager;
class FxSoundPlayer;
class GameObject;
class ScoreSoulManager;

// The plain bullet of both heroes: a record that `BulletManager` moves and the batches draw. It flies
// straight and ends with its first hit. Whatever it looks like, it does the normal shot's damage.
class HeroBullet final : public Missile2D {
public:
    // The values of `bulletType`.
    static constexpr int kZivuvir = 0;
    static constexpr int kZivuvirSoul = 1;
    static constexpr int kGirl = 2;
    static constexpr int kGirlSoul = 3;

    // "GameManager" and "SFXPlayer" must exist.
    explicit HeroBullet(int type);

    // The caller sets `active`. `bulletSpeed` is in units per frame.
    void SetBulletInfo(int bulletdir, float bulletSpeed, Vec3 pos, bool isShowEffect);
    void Update() override;
    void OnTriggerEnter(GameObject& other);
    void InitBullet();
    void EndBullet() { InitBullet(); }

    Vec3 Position() const { return posVec; }
    int Direction() const { return dir; }

    void OnPauseGame() { pause = true; }
    void OnResumeGame() { pause = false; }

private:
    void Burst();

    int bulletType;
    int dir = 0;
    Vec3 posVec;
    Vec3 nextPosVec;
    bool isStart = false;
    bool pause = false;
    Ref<BulletManager> bulletManager;
    Ref<ScoreSoulManager> soulManager;
    Ref<FxSoundPlayer> sfxPlayer;
};

} // namespace lf
