#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lf {

// Both start as zero. The world has x to the right, y up and z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// The point a fraction `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return PointAt({0.5f, 0.5f}); }
    // The point at the given fractions of the width and height.
    constexpr Vec2 PointAt(Vec2 part) const { return {x + width * part.x, y + height * part.y}; }
    constexpr bool Contains(Vec2 p) const
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Where three local axes and their origin lie in an outer space. An axis may have length 0, so there
// is deliberately no inverse.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction; // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

inline constexpr Vec3 kAxisX{1, 0, 0};
inline constexpr Vec3 kAxisY{0, 1, 0};
inline constexpr Vec3 kAxisZ{0, 0, 1}; // positive turns about it look counter-clockwise

float Length(Vec2 v);
float Length(Vec3 v);

// A turn in space, as a unit quaternion. The default is no turn.
struct Rotation {
    float x = 0, y = 0, z = 0, w = 1;

    // `axis` has length 1.
    static Rotation About(Vec3 axis, float degrees);
    // Degrees about z first, then x, then y.
    static Rotation Euler(Vec3 degrees);

    // The angles of `Euler`, each from 0 up to 360.
    Vec3 EulerAngles() const;
    Rotation Inverse() const { return {-x, -y, -z, w}; }
    Rotation operator*(const Rotation& first) const;
    Vec3 operator*(Vec3 v) const;
    bool operator==(const Rotation&) const = default;
};

} // namespace lf
