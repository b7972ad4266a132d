#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveSet.h"

#include <optional>

namespace lf {

// A shape that rays can hit.
class Collider : public Component {
public:
    // How far along `ray` it is first met, if at all.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

private:
    void OnEnable() final { m_live.Join(*this); }
    void OnDisable() final { m_live.Leave(); }

    LiveSet<Collider> m_live;
};

// The endless plane of its object's x and y axes.
class PlaneCollider final : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;
};

// A box in its object's local units.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = {1, 1, 1}, Vec3 boxCentre = {}) : size(boxSize), centre(boxCentre) {}

    Vec3 size;
    Vec3 centre;

    std::optional<float> Intersect(const Ray& ray) const override;
};

struct RayHit {
    Vec3 point;
    float distance;
    Ref<Collider> collider;
};

// The nearest live collider on one of `layers` that the ray meets within `maxDistance`.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

} // namespace lf
