#pragma once

#include "core/BaseObject.h"

namespace lf {

class Sprite_;

// One player's soul gauge and second gauge as two bars of the HUD.
class GrazeGaugeUI final : public BaseObject {
public:
    // Where player 1's bars go in co-op.
    static constexpr float kCoopX = -7.86f;

    Ref<Sprite_> grazeGauge;
    Ref<Sprite_> grazeGauge2;
    bool isCoopGauge = false; // player 2's

    void SetGrazeCount(int count);
    void SetSecondGrazeCount(int count);

private:
    void Start() override;

    float BarWidth(int count) const;

    float m_maxGauge = 100;
};

} // namespace lf
