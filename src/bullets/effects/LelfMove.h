#pragma once

#include "core/BaseObject.h"

namespace lf {

// One leaf of the storm, hidden between its flights.
class LelfMove final : public BaseObject {
public:
    // From where it stands, covering the part `speed` of the way in each frame.
    void StartLeaf(Vec3 goalPos, float speed);
    static float GetLinear(float v0, float v1, float t) { return Lerp(v0, v1, t); }

private:
    void Awake() override { gameObject.SetActive(false); }

    Routine ProcessLeafMove();

    Vec3 m_startPos;
    Vec3 m_goalPos;
    Vec3 m_movePos;       // where it is drawn in this frame
    float m_distance = 0; // the part of the way flown, 0 to just above 1
    float m_speed = 0;    // the part added in each frame
    bool m_isStart = false;
};

} // namespace lf
