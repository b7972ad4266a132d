/*
 * Shifts the effect by up to 0.05 on each axis from where it stands and replays its child's
 * animation, which Start has to find first.
 */
#include "bullets/legacy/DamageEffect.h"

#include "engine/base/Random.h"
#include "engine/graphics/Animator.h"

namespace lf {

void DamageEffect::StartEffect()
{
    constexpr float kJitter = 0.05f;

    const float x = Random::Float(-kJitter, kJitter);
    const float y = Random::Float(-kJitter, kJitter);
    spawnPos = transform.Position() + Vec3(x, y, 0);
    transform.SetPosition(spawnPos);
    effectAni->Restart();
}

void DamageEffect::Start()
{
    effectAni = FindChild<Animator>("DamageEffectAni");
}

} // namespace lf
