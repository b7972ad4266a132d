#include "engine/graphics/Camera.h"

#include "engine/graphics/Screen.h"

#include <cmath>
#include <cstdint>

namespace lf {

namespace {

// The main camera as last found, and the state of the list of cameras when it was.
Ref<Camera> s_main;
std::uint64_t s_mainFoundAt = ~std::uint64_t{0};

} // namespace

Ref<Camera> Camera::Main()
{
    // Sprites ask for it digit by digit in every frame, so the list is searched again only once a camera
    // has come or gone, or the one found has lost its tag.
    if (s_mainFoundAt == LiveSet<Camera>::Changes() && s_main && s_main->gameObject.tag == kMainTag)
        return s_main;
    s_main = nullptr;
    for (Camera* camera : LiveSet<Camera>::All()) {
        if (camera->gameObject.tag == kMainTag) {
            s_main = camera;
            break;
        }
    }
    s_mainFoundAt = LiveSet<Camera>::Changes();
    return s_main;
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
