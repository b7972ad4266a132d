/*
 * Turns a picture about its pivot each frame, with the steady turn and the death tumble adding up
 * when both are on.
 */
#include "stage/legacy/EnemyPic.h"

#include "engine/base/Random.h"

namespace lf {

void EnemyPic::StartDeadRotate()
{
    isStartDeadRotate = true;
    const bool isClockwise = Random::Between(1, 99) % 2 == 1;
    const float step = Random::Float(0.01f, 0.07f);
    rotValue = isClockwise ? -step : step;
}

void EnemyPic::SetRotate(float dir)
{
    transform.RotateAround(pivot->transform.Position(), kAxisZ, dir);
}

void EnemyPic::Update()
{
    if (isStartDeadRotate) {
        // The turn itself grows: a step of 0.05 gives 0.05, 0.10, then 0.15 degrees.
        deadRotate += rotValue;
        SetRotate(deadRotate);
    }
    if (isRotate)
        SetRotate(1.5f);
}

} // namespace lf
