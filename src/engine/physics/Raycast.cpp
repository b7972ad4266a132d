/*
 * Finds the nearest collider that a ray hits. `Raycast` filters by layer and asks each shape for
 * its distance along the ray, which is in multiples of `ray.direction`.
 */
#include "engine/physics/Raycast.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace lf {

std::optional<float> PlaneCollider::Intersect(const Ray& ray) const
{
    const Vec3 normal = transform.WorldRotation() * kAxisZ;
    const float approach = glm::dot(ray.direction, normal);
    // A parallel ray misses, even one lying in the plane; otherwise either face can be hit.
    if (approach == 0)
        return std::nullopt;
    const float distance = glm::dot(transform.Position() - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// Slab by slab, unturned but not unscaled, so that a box flattened by a scale of 0 can still be hit.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    const Affine axes = transform.LocalToWorld();
    const Vec3 halfSize = size * Vec3(Length(axes.x), Length(axes.y), Length(axes.z)) / 2.0f;
    const Rotation unturn = transform.WorldRotation().Inverse();
    const Vec3 origin = unturn * (ray.origin - axes.Point(centre));
    const Vec3 direction = unturn * ray.direction;

    // Starting at 0 means a ray from inside hits at distance 0, and a box behind it, whose `leave`
    // is negative, is missed.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Avoids dividing by zero: such a ray stays inside this slab or outside it for its whole
        // length.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis])
                return std::nullopt;
            continue;
        }
        const float low = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float high = (halfSize[axis] - origin[axis]) / direction[axis];
        // For a slab from -1 to 1, origin -5 and direction 1 give 4 and 6; a negative direction
        // swaps them, hence the min and max.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::optional<RayHit> nearest;
    for (Collider* collider : LiveSet<Collider>::All()) {
        if (!(layers & MaskOf(collider->gameObject.GetLayer())))
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // A hit at exactly `maxDistance` counts.
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance))
            nearest = RayHit{ray.PointAt(*distance), *distance, collider};
    }
    return nearest;
}

} // namespace lf
