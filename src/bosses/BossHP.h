#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class Sprite_;
class SpriteRenderer;

// The one boss gauge, on the object "BossHP". Each form fills it anew and every boss part forwards its
// hits to it. It takes no notice of the pause.
class BossHP final : public Component {
public:
    Ref<SpriteRenderer> bossHpBase;
    Ref<SpriteRenderer> bossHpPoint;
    Ref<SpriteRenderer> bossHpBarBack;

    // Shows the gauge and fills it over 178 frames. Two players face half as many points again.
    void StartProgress(float maxHp);
    // Applies one hit. Hits are dropped until the bar has filled.
    void SetBossHpGauge(float damage);

    float GetBossHp() const { return bossHp; }
    float GetBossHPPer() const { return bossHp / bossMaxHp * 100; }
    // Exactly 0 points is still alive: it takes a hit that goes below.
    bool IsDead() const { return isDead; }

private:
    enum class Progress { Filling, Full };

    void Start() override;
    void Update() override;

    Progress progressState = Progress::Filling;
    float bossMaxHp = 1;
    float bossHp = 0;
    bool isStart = false;
    bool isDead = false;
    Ref<Sprite_> bossHpBar;
    float progresWidth = 0;
    Vec3 hpPointPos;
};

} // namespace lf
