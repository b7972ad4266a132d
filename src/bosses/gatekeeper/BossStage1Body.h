#pragma once

#include "bosses/gatekeeper/SprayFan.h"
#include "core/Pausable.h"

namespace lf {

class BackRoad;
class BulletManager;
class LeafEffectManager;
class MagicCircle;

// The headless giant of the gatekeeper's second form. It fires whichever attack its manager has set, and
// cannot be hit until told so. Its sweep, its volley count and its fan carry over from cycle to cycle.
class BossStage1Body final : public Pausable {
public:
    enum Pattern { kNone, kStream, kWalls, kSpray };

    static constexpr float kFightingHeight = 2.5f;

    Template explosion;
    Ref<MagicCircle> m_magicCircle;
    // From 1.9 on, the giant stops rising and the floor rushes past instead.
    float bodyAniTime = 0;

    // Before `kStream` it rises to its fighting height; `kWalls` is heralded by leaves and the circle.
    void SetPattern(int patterIndex);
    void SetCollision(bool isEnable);
    // Clears the bullets and explodes, pause or no pause. Removing it is left to the caller.
    void DeadBoss();
    bool IsExplosionEnd() const { return isExplosionEnd; }

private:
    void Start() override;
    void Update() override;

    void ProcessAni();
    void ProcessMove();
    void ProcessPattern();
    void ProcessBulletWay();
    void ProcessTransTarget();
    void ShootWallRow(float y, int type, int dir, float speed);
    void ShootSpray();
    Routine ProcessMagicCircle();
    Routine ProcessDead();

    Ref<LeafEffectManager> leafEffManager;
    Ref<BulletManager> bulletManager;
    Ref<BackRoad> stageBack;
    int m_difficult = 0;

    int index = kNone;
    int atkCount = 0;
    int addDir = 0;
    bool isReverse = false;
    int bulletCount = 0;
    int m_sprayWaitFrame = 0;
    SprayFan m_fan{.pairs = 8, .pic = BULLET_BASE_PIC_ARROW, .size = 1};

    bool backMoveMode = false;
    bool isMove = false;
    bool isDead = false;
    bool isExplosionEnd = false;
};

} // namespace lf
