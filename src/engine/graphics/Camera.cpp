#include "engine/graphics/Camera.h"

#include "engine/graphics/Screen.h"

#include <cmath>

namespace lf {

Ref<Camera> Camera::Main()
{
    for (Camera* camera : LiveSet<Camera>::All()) {
        if (camera->gameObject.tag == kMainTag)
            return camera;
    }
    return nullptr;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const
{
    const Vec3 direction{screenPoint - PixelRect().Centre(), FocalLength()};
    return {transform.Position(), transform.WorldRotation() * (direction / Length(direction))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint) const
{
    const Vec3 seen = WorldToView().Point(worldPoint);
    return PixelRect().Centre() + Vec2(seen) * (FocalLength() / seen.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint, float z) const
{
    const Ray ray = ScreenPointToRay(screenPoint);
    return ray.PointAt((z - ray.origin.z) / ray.direction.z);
}

Affine Camera::WorldToView() const
{
    const Rotation unturn = transform.WorldRotation().Inverse();
    return {unturn * kAxisX, unturn * kAxisY, unturn * kAxisZ, unturn * -transform.Position()};
}

Rect Camera::PixelRect() const
{
    using Screen::kHeight, Screen::kWidth;
    return {rect.x * kWidth, rect.y * kHeight, rect.width * kWidth, rect.height * kHeight};
}

float Camera::FocalLength() const
{
    return PixelRect().height / 2 / std::tan(fieldOfView / 2 * kDegToRad);
}

} // namespace lf
