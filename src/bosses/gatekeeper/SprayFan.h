#pragma once

#include "bullets/BulletTypes.h"
#include "engine/base/Math.h"

namespace lf {

class BulletManager;

// Where the gatekeeper's sprays and flowers come from, beside its origin.
inline constexpr Vec3 kGatekeeperMuzzle{-0.2f, 0.5f, 0};

// The spray of both of the gatekeeper's forms: two wings of bullets that point upwards at first, and
// after a second and a half swing outwards and down.
struct SprayFan {
    int pairs;
    int pic;
    float size;
    // How far each wing has swung, in degrees.
    float opening = 0;

    // One frame of spraying, counted from 0.
    void Step(BulletManager& bullets, Vec3 bossPosition, int frame);
};

} // namespace lf
