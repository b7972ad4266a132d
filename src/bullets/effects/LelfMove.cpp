#include "bullets/effects/LelfMove.h"

#include "engine/base/Random.h"

namespace lf {

void LelfMove::StartLeaf(Vec3 goalPos, float speed)
{
    StopAllRoutines();
    isStart = true;
    transform.SetAngle(static_cast<float>(Random::Below(0, 360)));
    gameObject.SetActive(true);
    StartRoutine(ProcessLeafMove(transform.Position(), goalPos, speed));
}

Routine LelfMove::ProcessLeafMove(Vec2 startPos, Vec2 goalPos, float speed)
{
    for (float distance = 0; distance <= 1;) {
        co_await NextFrame();
        if (isPause)
            continue;
        transform.SetPosition({Lerp(startPos, goalPos, distance), 0});
        distance += speed;
    }
    isStart = false;
    gameObject.SetActive(false);
}

} // namespace lf
