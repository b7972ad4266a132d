#pragma once

#include "engine/scene/GameObject.h"

namespace lf {

// Parks a pooled object far off screen while it is not in use. Wrapping strips the object of its physics.
class PooledGameObject {
public:
    static constexpr Vec3 OFFSCREEN{100000, 100000, 0};

    explicit PooledGameObject(GameObject& object);

    bool active = false;
    bool willCollide = false;
    Vec3 posCache; // the last position given to `SetPosition`

    void SetWillCollide(bool collides) { willCollide = collides; }
    void SetPosition(float x, float y, float z);
    void SetActive(bool isInUse);
    void Destroy();

private:
    void Park();

    Ref<GameObject> m_object;
};

} // namespace lf
