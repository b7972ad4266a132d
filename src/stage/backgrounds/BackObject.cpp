/*
 * Repeats a journey by putting the object back at `orgVec` and starting the same move again
 * whenever the `DirectionObject` has finished.
 */
#include "stage/backgrounds/BackObject.h"

#include "core/tween/DirectionObject.h"

namespace lf {

void BackObject::Awake()
{
    back = GetComponent<DirectionObject>();
}

void BackObject::Start()
{
    orgVec = transform.Position();
}

void BackObject::StartObject(Vec3 movePos, float moveSpeed)
{
    // Taken again at each start, since the object may have been moved after `Start`.
    orgVec = transform.Position();
    posVec = movePos;
    speed = moveSpeed;
    isStartObject = true;
    back->StartMoveZ(posVec, speed, false);
    StartRoutine(ProcessObject());
}

void BackObject::StopObject()
{
    transform.SetPosition(orgVec);
    isStartObject = false;
}

Routine BackObject::ProcessObject()
{
    while (isStartObject) {
        co_await NextFrame();
        // `isStartObject` is tested again because `StopObject` may have run during the wait;
        // without it the object could set off once more after being put back.
        if (isStartObject && !isPause && posVec.z <= 0 && !back->IsMove()) {
            transform.SetPosition(orgVec);
            back->StartMoveZ(posVec, speed, false);
        }
    }
}

} // namespace lf
