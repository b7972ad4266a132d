#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Fills a growing square around the boss with bullets, a new kind for each layer. They stand for a second
// and then creep off in all directions. The run ends with the last layer.
class SEPattern3HeadStopBullet final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void PlaceBullet(int pic, float halfWidth);

    int m_bulletCount = 0; // volleys
};

} // namespace lf
