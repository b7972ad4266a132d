#include "bullets/effects/EnemyHitEffect.h"

namespace lf {
namespace {

constexpr int kFrames = 41;

} // namespace

void EnemyHitEffect::StartEffect(Vec3 pos)
{
    // Off and on again winds back a spark that is still burning, picture and all.
    gameObject.SetActive(false);
    transform.SetPosition(pos);
    gameObject.SetActive(true);
    StartRoutine(ProcessEffect());
}

Routine EnemyHitEffect::ProcessEffect()
{
    co_await Frames(kFrames);
    gameObject.SetActive(false);
}

} // namespace lf
