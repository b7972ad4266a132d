/*
 * Polls the slide each frame and restarts it once it has ended. `Awake` finds the mover, and
 * `Start` must set both positions before `Update` uses them.
 */
#include "core/legacy/TestBack.h"

#include "core/tween/DirectionObject.h"
#include "engine/base/Log.h"

namespace lf {
namespace {

constexpr Vec3 kSlowTarget{-2.97f, -9.11f, 0};
constexpr Vec3 kTarget{3.9f, -9.11f, 0};
constexpr float kSlowSpeed = 0.0006f;
constexpr float kSpeed = 0.001f;

} // namespace

void TestBack::Awake()
{
    back = GetComponent<DirectionObject>();
    if (!back)
        Log::Warning("{} has no DirectionObject to slide with, so it stays where it is", gameObject.name);
}

void TestBack::Start()
{
    orgVec = transform.Position();
    posVec = type != 0 ? kSlowTarget : kTarget;
    if (!back)
        return;
    back->StartMoveZ(posVec, type != 0 ? kSlowSpeed : kSpeed, false);
}

void TestBack::Update()
{
    // Both targets have a z of 0, so either type repeats.
    if (back && posVec.z <= 0 && !back->IsMove()) {
        // Put back first, so that the new trip covers the same path.
        transform.SetPosition(orgVec);
        back->StartMoveZ(posVec, kSpeed, false);
    }
}

} // namespace lf
