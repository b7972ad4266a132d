/*
 * Fires a fan of seven bullets, each driven by its own routine that moves it a fixed step per
 * frame and has it destroyed once it leaves the field.
 */
#include "frontend/tutorial/FakeBullet.h"

#include "engine/scene/Scene.h"

#include <cmath>

namespace lf {

void FakeBullet::SetHeroBulletDir(float dir, Vec3 pos)
{
    constexpr float kSpeed = 0.3f;
    // Directions are in degrees with 90 pointing up, which is angle 0 for the sprite. A direction
    // of 70 turns it to -20 and gives a step of about (0.10, 0.28).
    transform.SetAngle(dir - 90);
    transform.SetPosition(pos);
    StartRoutine(ProcessBullet(Vec3(std::cos(dir * kDegToRad), std::sin(dir * kDegToRad), 0) * kSpeed));
}

Ref<FakeBullet> FakeBullet::FireFan(const Template& bullet, Vec3 shipPos, bool isStraight)
{
    struct Barrel {
        float x, dir;
    };
    constexpr Barrel kBarrels[] = {{0, 90},    {0.3f, 85}, {-0.3f, 95}, {1, 80},
                                   {1.3f, 70}, {-1, 100},  {-1.3f, 110}};

    Ref<FakeBullet> shot;
    for (const Barrel& barrel : kBarrels) {
        const Vec3 shootPos = shipPos + Vec3(barrel.x, 0.5f, 0);
        shot = Instantiate<FakeBullet>(bullet, shootPos);
        // A straight volley keeps the barrels' offsets and changes only the direction.
        shot->SetHeroBulletDir(isStraight ? 90 : barrel.dir, shootPos);
    }
    // The caller gets only the last bullet, the one at offset -1.3.
    return shot;
}

Routine FakeBullet::ProcessBullet(Vec3 nextPosVec)
{
    constexpr float kLingerSeconds = 0.1f;
    // The loop has no exit of its own. A bullet past an edge goes on moving until its delayed
    // destruction, with an extra frame's wait per crossed axis.
    while (true) {
        const Vec3 position = transform.Position();
        if (position.x > 9.04f || position.x < -5.76f) {
            Destroy(gameObject, kLingerSeconds);
            co_await NextFrame();
        }
        if (position.y > 5.21f || position.y < -4.5f) {
            Destroy(gameObject, kLingerSeconds);
            co_await NextFrame();
        }
        transform.Move(nextPosVec);
        co_await NextFrame();
    }
}

} // namespace lf
