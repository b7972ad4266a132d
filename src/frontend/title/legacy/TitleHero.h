#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace lf {

// The legacy title's ship: it rises into view and fires the hero's fan of harmless shots, or drops out
// of view again and stops.
class TitleHero final : public Component {
public:
    static constexpr int MOVE_STILL = 0;
    static constexpr int MOVE_UP = 1;
    static constexpr int MOVE_LEAVE = 2;

    Template fakeBullet;

    void SetMoveType(int type) { moveType = type; }
    int MoveType() const { return moveType; }
    void SetShoot(bool isShoot) { isStartShoot = isShoot; }
    bool IsShoot() const { return isStartShoot; }

private:
    void Update() override;

    void ProcessShoot();

    Ref<GameObject> bullet;
    bool isStartShoot = false;
    int shootFrame = 0;
    int moveType = MOVE_STILL;
};

} // namespace lf
