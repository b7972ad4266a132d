#pragma once

#include "core/Pausable.h"
#include "player/shots/HeroShot.h"

namespace lf {

// One of the girl's paper cranes. It keeps an enemy in its sights, and either flies beside the ship or
// darts about that enemy. With no enemy it neither fires nor darts.
class Funnel final : public Pausable {
public:
    // The values of `funnelState`.
    static constexpr int kLeftOption = 0;
    static constexpr int kRightOption = 1;
    static constexpr int kAttack = 2;
    static constexpr int kAttackAndFire = 3; // a shot every frame

    int funnelState = kLeftOption;

    // Makes it follow player 2's ship.
    void CoopInit();
    void SetFunnelState(int state) { funnelState = state; }
    // The ship's mode, which decides the kind of bullet.
    void SetFunnelBulletState(int bulletState) { shootBulletState = bulletState; }
    void ShootEnemy() { Shoot(ShotOwner::Player1); }
    void ShootCoopBullet() { Shoot(ShotOwner::Player2); }
    void Shoot(ShotOwner owner);
    // It leaves to the left, for good.
    void StartOutScreen() { isStartOutScreen = true; }

private:
    static constexpr float MOVE_SPEED_ORG = 0.01f;

    void Start() override;
    void Update() override;

    void LeaveScreen();
    void SearchTarget();
    void CheckTarget();
    void Aim();
    void Follow(float offset);
    void Attack();
    void StartMove();
    void Move();

    Ref<GameObject> m_heroPos;
    Ref<BulletManager> bulletManager;
    int shootBulletState = 0;
    bool isStartOutScreen = false;

    Ref<GameObject> target;
    bool isSetTarget = false;
    float targetDir = 0;
    double checkTime = 0; // of the last aim

    Vec2 posVec, targetPosVec; // the ends of a dart
    bool isStartMove = false;
    float moveDistance = 0;
    float moveSpeed = MOVE_SPEED_ORG;
    double waitTime = 0; // when the last dart ended
};

} // namespace lf
