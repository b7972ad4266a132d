#include "bullets/effects/EnemyHitEffect.h"

namespace lf {
namespace {

constexpr int kFrames = 40;

} // namespace

void EnemyHitEffect::StartEffect(Vec3 pos)
{
    // Off and on again winds back a spark that is still burning, picture and all.
    gameObject.SetActive(false);
    transform.SetPosition(pos);
    gameObject.SetActive(true);
    isStart = true;
    nowEffectFrame = 0;
    StartRoutine(ProcessEffect());
}

// It goes out in the step after its count reaches 40.
Routine EnemyHitEffect::ProcessEffect()
{
    while (isStart) {
        co_await NextFrame();
        if (nowEffectFrame >= kFrames) {
            isStart = false;
            gameObject.SetActive(false);
        }
        ++nowEffectFrame;
    }
}

} // namespace lf
