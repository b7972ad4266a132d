#pragma once

#include "bosses/legacy/LegacySpider.h"

namespace lf {

// The older spider's first form. Once its fight starts it weaves a cross web, sprays aimed fans from
// three perches and bursts into two spinning rings, over and over, until `DeadBoss`; then it blows up
// three times and is gone. It never fires its legs or its web. Nothing reports its life to the gauge.
class Stage2BossNormal final : public LegacySpider {
public:
    static constexpr int PATTERN_CROSS_WEB = 0;
    static constexpr int PATTERN_MOVE_ATTACK = 1;
    static constexpr int PATTERN_RING = 2;

    // Brings it down into the field and up to its height; its object needs an `EnemyMoverNew`.
    void SpawnNormalBoss();
    void StartBossFight() { isStart = true; }
    // Once: the bullets turn into souls and the death sequence begins.
    void DeadBoss();
    bool IsDead() const { return isDead; }

private:
    void Start() override { LegacySpider::Start(); }
    void Update() override;

    void ProcessCrossWeb();
    void ProcessMoveAttack();
    void ProcessSpray();
    void ProcessRing();
    void ProcessDead();
    void Explode(Vec3 at);
};

// The older spider awakened: it throws its legs from its perch for a while, and then forever from the
// loop of perches, saying so in the log every frame. It needs no start and has no death.
class Stage2BossAwake final : public LegacySpider {
public:
    int PatternChangeFrame() const { return patternChangeFrame; }

private:
    void Start() override { LegacySpider::Start(); }
    void Update() override;

    int patternChangeFrame = 0;
};

} // namespace lf
