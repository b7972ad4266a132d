#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// One slow, loose string of shots at the hero, once in a life.
class SEAttack3SOneTarget final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();

    int m_bulletCount = 0;
};

} // namespace lf
