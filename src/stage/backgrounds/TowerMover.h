#pragma once

#include "core/BaseObject.h"

namespace lf {

class DirectionObject;

// A tall piece of scenery that now and then wanders to a new place, taking on a new size on the way.
class TowerMover final : public BaseObject {
public:
    static constexpr float BACK_MOVE_POS_WIDTH_MIN = -3.1f;
    static constexpr float BACK_MOVE_POS_WIDTH_MAX = 4.0f;
    static constexpr int CHANGE_BACK_FRAME = 900;

    float m_sizeSpeed = 0.001f;

private:
    void Start() override;
    void Update() override;

    Routine ProcessResize();

    Ref<DirectionObject> m_mover;
    int m_nowFrame = 0;
    bool m_isStartCorutine = false;
};

} // namespace lf
