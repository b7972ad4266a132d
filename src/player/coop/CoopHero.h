#pragma once

#include "player/ship/Ship.h"

namespace lf {

class CoopControl;
class CoopHeroMotion;
class CoopZivuvirShoot;
class Hero;
class ZivuvirBomb;

// Player 2's ship, flown by the hero that player 1 left. Its rules are always the plain ones: lives are
// hit points, grazing fills the gauge and a bomb pays for the second collection. Outside co-op it
// switches its object off.
class CoopHero final : public Ship {
public:
    static constexpr int FIRE_START_COUNT = 3;
    // Where the ship comes in.
    static constexpr float kLane = 2.9f;

    // The hero that player 1 did not choose.
    static int HeroIndex();

    // On the same object; there from `Awake` on.
    Ref<CoopControl> m_coopControl;

    void Init();
    // Whether the ship is set up and has had shots to fire.
    bool IsReady() const { return m_isReady; }
    void StartFirstPos();
    void SetAnimation(int motionIndex) override;
    void SetStopKey(bool isStop) override;
    void RenderGrazeUI(bool isShow);

    // One of these two is due in every frame in which the keys are live.
    void ShootBullet(bool isSlow);
    void StopBullet();
    void ShootGirl(bool isSlow);
    void ShootZivuvir(bool isSlow);

    // Offers a gauge point; one that comes too soon after the last is dropped.
    void AddGraze();
    void ProcessSoulGauge();
    // The skill key.
    void ShootSoulAttack();
    void StartSoulColMode();
    void StartSecondSoulColMode();
    void EndSoulColMode();
    void StartBomb();

    void Hit(Missile2D::MissileType missileType);
    // Returns whether the last hit was fatal.
    bool StartDeadSequence();
    void DeadSquenceEnd();
    // Does nothing during the fall; a living ship asks for the pause menu instead.
    void StartContinue();
    void ContinueEnd();

private:
    void Awake() override;
    void Start() override;

    Routine ProcessCoopHeroCoroutine();
    Routine SeoncdCollectCoroutine();
    void EndStrongerShots();
    void SpendBomb();

    bool m_isReady = false;
    bool m_isWaitSecondCollect = false; // the lead-in is over: the gauge drains
    bool m_isDeadSequenceEnd = false;

    Ref<Hero> m_firstPlayer;
    Ref<CoopHeroMotion> m_heroMotion;
    Ref<CoopZivuvirShoot> m_zivuvirShoot; // absent while the girl flies this ship
    Ref<ZivuvirBomb> m_bomb;
};

} // namespace lf
