#pragma once

#include "engine/scene/Scene.h"

#include <array>

namespace lf {

class CiclularProgress;

// The tutorial's ship: it stands still and mimes the hero's shots with `FakeBullet`s.
class TutoHero final : public Component {
public:
    static constexpr int LASER_BULLET_MAX_NUM = 4;

    enum Attack { None, Spread, Straight, Super, SuperWithLasers };

    std::array<Ref<GameObject>, LASER_BULLET_MAX_NUM> m_heroLaser;
    Template m_normalBullet;
    Template m_superBullet;
    Ref<CiclularProgress> grazeProgress;

    // Only `None` puts the lasers out again.
    void SetAttackType(int type);
    void SetGauge(float per);

private:
    void Update() override;

    // Type 0 is the fan, 1 the parallel shot.
    void ProcessShoot(int type) { FireOnTheBeat(m_normalBullet, type == 1); }
    void ProcessSuperShoot() { FireOnTheBeat(m_superBullet, false); }
    void FireOnTheBeat(const Template& bullet, bool isStraight);
    void ShowLasers(bool isOn);

    int m_bulletState = None;
    int shootFrame = 0;
};

} // namespace lf
