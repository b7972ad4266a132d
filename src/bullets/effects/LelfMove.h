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

    Routine ProcessLeafMove(Vec2 startPos, Vec2 goalPos, float speed);
};

} // namespace lf
