#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// A piece of the boss-rush theatre that glides into place once, pause or no pause.
class BossRushBackGround final : public Component {
public:
    float m_goalPosY = 0;
    bool m_isMoveUp = false;
    float m_speed = 0; // units a second

private:
    void Update() override;

    bool isStart = true;
};

} // namespace lf
