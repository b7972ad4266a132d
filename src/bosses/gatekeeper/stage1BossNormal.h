#pragma once

#include "bosses/gatekeeper/SprayFan.h"
#include "core/BaseObject.h"

namespace lf {

class BulletManager;
class DirectionUtil;
class FxSoundPlayer;
class SkeletonAnimation;
class Target2D;

// The gatekeeper's first form. It backs away from the viewer into the field, and then picks among three
// attacks at random, never the same twice running. It must be placed at a depth of 0 or less.
class stage1BossNormal final : public BaseObject {
public:
    enum class Attack { Target, Spray, Flower, Entrance };

    Template explosion;

    // Begins the entrance; it can be hit once that is over.
    void SetStart();
    // Clears the bullets. It then explodes, whites the screen out with "flash" and destroys its object.
    void DeadBoss();
    void SetActiveObject() { gameObject.SetActive(false); }
    // Logs an event of the animation, as an aid to timing its clips.
    void Event(const SkeletonAnimation& state, int trackIndex, std::string_view event, int value = 0);

    Attack CurrentAttack() const { return patternIndex; }

private:
    enum class DeadStep { Exploding, Flash, Gone };

    void Start() override;
    void Update() override;

    void ProcessAttack();
    void EndAttack();
    void ProcessFightPos();
    void ProcessBossPatternTarget();
    void ProcessBossPatternSpray();
    void ProcessBossPatternFlower();
    void ProcessDead();

    void ShootTargetShot();
    void ShootSpray(bool withRain);
    void ShootFlowerPattenr();
    void Dash(Vec2 target);
    void Glide(Vec2 target);
    void MoveTo(Vec2 target, float speed, float upSpeed);

    Ref<BulletManager> bulletManager;
    Ref<DirectionUtil> mover;
    Ref<FxSoundPlayer> sfxPlayer;
    Ref<DirectionUtil> flash;
    Ref<Target2D> thisTarget;
    int m_difficult = 0;

    Attack patternIndex = Attack::Target;
    Attack beforePattenrIndex = Attack::Target;
    int moveStep = 0;
    int attackFrame = 360; // the entrance and the first attack share this
    int nowAttackFrame = 0;
    int atkCount = 0;
    SprayFan m_fan{.pairs = 9, .pic = BULLET_BASE_PIC_PLAIN, .size = 0.8f};

    bool isDead = false;
    DeadStep deadStep = DeadStep::Exploding;
    int deadFrame = 0;
};

} // namespace lf
