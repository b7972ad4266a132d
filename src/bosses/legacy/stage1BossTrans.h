#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class BulletManager;
class DirectionUtil;

// The jointed gatekeeper: it moves its four parts, the children "bossArm", "bossArm2", "bossBody" and
// "bossHead", each with its own `DirectionUtil`, into their places on command, and sweeps the head from
// side to side. It shows the parts only when asked. A part that is missing is logged once and left out.
class stage1BossTrans final : public Component {
public:
    enum MoveState { STATE_NONE = 0, STATE_FIRST_MOVE = 1, STATE_ATTACK_MOVE = 2, STATE_HEAD_SWEEP = 3 };

    bool isStart = true;

    void SetState(int num) { moveState = num; }
    int State() const { return moveState; }
    // Switches the parts' renderers on.
    void ShowPic();
    // It never shot.
    void ProcessShootBullet() {}

private:
    void Start() override;
    void Update() override;

    void MoveParts(const std::array<Vec2, 4>& targets);
    void SweepHead();

    Ref<DirectionUtil> arm;
    Ref<DirectionUtil> arm2;
    Ref<DirectionUtil> body;
    Ref<DirectionUtil> head;
    Ref<BulletManager> bulletManager;
    int moveState = STATE_NONE;
    bool isXend = false;
};

} // namespace lf
