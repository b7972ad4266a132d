#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Blue spirals that cross like petals; then, above easy, two clutches of three eggs that hatch into red
// stars, and the run ends.
class SEPatternSpiderFlower final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FirePetals();
    void FireEgg(int addRandDir);

    int m_circleBulletCount = 0; // clutches
    bool m_isFlowerStop = false;
};

} // namespace lf
