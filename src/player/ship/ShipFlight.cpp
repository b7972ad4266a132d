/*
 * Moves a ship along fixed paths, one step per frame, by changing heroPos and copying it to the
 * pilot's transform. The routines hold references to the pilot's fields across their waits, so
 * those fields must outlive them.
 */
#include "player/ship/ShipFlight.h"

namespace lf::ShipFlight {
namespace {

constexpr float kEntryY = -6.5f;
constexpr float kStartingLine = -3.6f;
constexpr float kRejoinY = -2;
constexpr int kFallFrames = 122;

} // namespace

Routine FlyIn(Ref<Pausable> pilot, Vec3& heroPos, float& firstPosSpeed, bool& isStartFirstPos, float x,
              float launchSpeed)
{
    isStartFirstPos = true;
    firstPosSpeed = launchSpeed;
    heroPos = {x, kEntryY, pilot->transform.Position().z};
    pilot->transform.SetPosition(heroPos);
    while (isStartFirstPos) {
        co_await NextFrame();
        if (pilot->isPause)
            continue;
        heroPos.y += firstPosSpeed;
        pilot->transform.SetPosition(heroPos);
        // Gravity of a sort: the climb slows, turns into a descent and levels off at about 0.05 a
        // frame.
        if (firstPosSpeed > -0.05f)
            firstPosSpeed -= 0.0025f;
        // The ship starts at -6.5, already below the line at -3.6, so the height alone would end
        // the flight on its first frame.
        if (firstPosSpeed < 0 && heroPos.y <= kStartingLine) {
            isStartFirstPos = false;
            firstPosSpeed = 0;
        }
    }
}

Routine Fall(Ref<Component> pilot, Vec3& heroPos, int& deadFrame)
{
    heroPos = pilot->transform.Position();
    for (deadFrame = 0; deadFrame < kFallFrames; ++deadFrame) {
        co_await NextFrame();
        // Over 122 frames this adds up to 12.2 down and 6.1 in depth.
        heroPos += Vec3(0, -0.1f, 0.05f);
        pilot->transform.SetPosition(heroPos);
    }
}

Routine Rise(Ref<Component> pilot, Vec3& heroPos, float x)
{
    // Setting z to 0 undoes the depth gained in Fall.
    heroPos = {x, kEntryY, 0};
    pilot->transform.SetPosition(heroPos);
    while (heroPos.y < kRejoinY) {
        co_await NextFrame();
        heroPos.y += 0.1f;
        pilot->transform.SetPosition(heroPos);
    }
}

} // namespace lf::ShipFlight
