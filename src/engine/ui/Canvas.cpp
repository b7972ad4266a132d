/*
 * Keeps a flat sheet facing a camera and finds where a screen point lies on it. `LateUpdate` sets
 * the place, turn, scale and draw order again each time, and `ScreenToWorldPoint` relies on that
 * placement.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace lf {

Ref<Canvas> Canvas::Of(const GameObject& object)
{
    for (const GameObject* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screenPoint) const
{
    // Dividing the plane's depth beyond the ray's origin by the depth gained per unit of ray gives
    // how far along the ray the plane lies.
    const Ray ray = View().ScreenPointToRay(screenPoint);
    const Vec3 forward = View().transform.WorldRotation() * kAxisZ;
    return ray.PointAt(glm::dot(transform.Position() - ray.origin, forward) /
                       glm::dot(ray.direction, forward));
}

void Canvas::LateUpdate()
{
    const Camera& view = View();
    const Rotation facing = view.transform.WorldRotation();
    transform.SetPosition(view.transform.Position() + facing * kAxisZ * distance);
    transform.SetWorldRotation(facing);

    const Vec2 pixelsPerUnit = view.PixelRect().Size() / size;
    // The smaller ratio makes the whole sheet fit. A 1000 by 1000 pixel view of a 500 by 250
    // canvas gives 2 and 4; with distance 10 and focal length 1000 the scale is 2 * 10 / 1000 =
    // 0.02.
    const float scale = std::min(pixelsPerUnit.x, pixelsPerUnit.y) * distance / view.FocalLength();
    const Ref<GameObject> parent = gameObject.Parent();
    // The parent's scale is divided out so that it does not resize the sheet; a parent scaled to
    // nothing gives 0 instead of a division by zero.
    const float inherited = parent ? Length(parent->transform.LocalToWorld().y) : 1;
    transform.SetLocalScale(inherited > 0 ? scale / inherited : 0);

    int order = sortingOrder;
    for (Renderer* renderer : gameObject.GetComponentsInChildren<Renderer>())
        renderer->SortAs(sortingLayer, order++);
}

const Camera& Canvas::View() const
{
    return camera ? *camera : *Camera::Main();
}

} // namespace lf
