#pragma once

#include "core/BaseObject.h"

namespace lf {

// One gauge spark: it appears beside the ship, falls back into it and deactivates itself.
class SoulGetEffUnit final : public BaseObject {
public:
    Ref<GameObject> m_heroPos;

    // Ignored while the spark is flying.
    void StartEffect(Vec3 startPos);

private:
    // Landed, or switched off in flight along with its ship.
    void OnDisable() override { m_distance = 0; }

    Routine Fly(Vec2 from, float speed);

    float m_distance = 0;
};

} // namespace lf
