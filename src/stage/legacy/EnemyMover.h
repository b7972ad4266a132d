#pragma once

#include "core/Pausable.h"

#include <vector>

namespace lf {

class DirectionUtil;

// A plain waypoint mover on top of the object's `DirectionUtil`. A wait counts from the start of its
// leg, so a short one turns the object round before it has arrived.
class EnemyMover final : public Pausable {
public:
    struct SMoveInfo {
        Vec3 pos;
        float speed = 0;
        int waitFrame = 0;
        float upSpeed = 0;
    };

    void InitMove();
    void AddMove(Vec3 pos, float speed, int wait, float upspeed);

private:
    void Start() override;
    void Update() override;

    Ref<DirectionUtil> mover;
    std::vector<SMoveInfo> moveInfoList;
    SMoveInfo nowMoveInfo;
    int moveIndex = 0;
    int nowWaitCount = 0;
    int moveStep = 0; // 0 sets out on the next waypoint, 1 counts its frames
};

} // namespace lf
