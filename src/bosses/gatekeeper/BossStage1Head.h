#pragma once

#include "core/Pausable.h"

namespace lf {

class BulletManager;
class DirectionObject;
class DirectionUtil;
class FxSoundPlayer;

// The giant's head, which flies free. It cannot be hit until told so. Its object needs a `DirectionUtil`
// with a pivot, and a `DirectionObject`.
class BossStage1Head final : public Pausable {
public:
    enum Pattern {
        kSlowReturn, // drifts home
        kCircle,     // circles the body and drops single shots
        kSprinkle,   // drifts home, scattering bullets
        kRest,       // drifts home; on extreme it goes on as in `kCircle`
        kHold,       // stays where it is
        kWithdraw,   // drifts home
    };

    static constexpr Vec3 kHome{0.06f, 5.15f, 0};

    Template explosion;

    void SetPattern(int index);
    void SetCollision(bool isEnable);
    // It lunges at the viewer, spins away into the distance, bursts and destroys its object.
    void DeadBoss();

private:
    enum class DeadStep { Lunge, Scream, Stare, Recede, Gone };

    void Start() override;
    void Update() override;

    bool IsCircling() const;
    void DriftHome(float speed);
    void ProcessMoveCircle();
    void ProcessNormalShoot();
    void ProcessRandBUllet();
    void ProcessDead();
    void StarDeadMove(float depth, float speed, float spinUp);

    Ref<DirectionUtil> mover;
    Ref<DirectionObject> deadMover;
    Ref<BulletManager> bulletManager;
    Ref<FxSoundPlayer> sfx;
    int m_difficult = 0;

    int patternIndex = kSlowReturn;
    int atkCount = 0;
    int shootFrame = 5;

    bool isDead = false;
    DeadStep deadStep = DeadStep::Lunge;
    int deadFrame = 0;
};

} // namespace lf
