/*
 * Does the rotation maths by converting to glm quaternions and back. Angles are degrees outside
 * and radians inside.
 */
#include "engine/base/Math.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

glm::quat ToQuat(const Rotation& r)
{
    // The glm constructor takes w first, while `Rotation` stores it last.
    return {r.w, r.x, r.y, r.z};
}

Rotation ToRotation(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

float ToPositiveDegrees(float radians)
{
    // Rounding noise just below zero must not read as a full turn.
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * kRadToDeg;
    // So -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

float Length(Vec2 v)
{
    return glm::length(v);
}

float Length(Vec3 v)
{
    return glm::length(v);
}

Rotation Rotation::About(Vec3 axis, float degrees)
{
    return ToRotation(glm::angleAxis(degrees * kDegToRad, axis));
}

Rotation Rotation::Euler(Vec3 degrees)
{
    // The rightmost factor acts first, which gives the order z, x, y. `EulerAngles` relies on this
    // order.
    return About(kAxisY, degrees.y) * About(kAxisX, degrees.x) * About(kAxisZ, degrees.z);
}

Vec3 Rotation::EulerAngles() const
{
    const glm::mat3 m = glm::mat3_cast(ToQuat(*this));
    // glm indexes by column, then row. For the order of `Euler`, m[2][1] is minus the sine of x,
    // and the other two angles are ratios in which the cosine of x cancels out. The clamp keeps a
    // rounding error beyond 1 from making `asin` return NaN.
    return {ToPositiveDegrees(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f))),
            ToPositiveDegrees(std::atan2(m[2][0], m[2][2])), ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Rotation Rotation::operator*(const Rotation& first) const
{
    // Things that spin for minutes would otherwise drift away from unit length.
    return ToRotation(glm::normalize(ToQuat(*this) * ToQuat(first)));
}

Vec3 Rotation::operator*(Vec3 v) const
{
    return ToQuat(*this) * v;
}

} // namespace lf
