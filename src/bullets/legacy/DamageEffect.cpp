#include "bullets/legacy/DamageEffect.h"

#include "engine/base/Random.h"
#include "engine/graphics/Animator.h"

namespace lf {

void DamageEffect::StartEffect()
{
    constexpr float kJitter = 0.05f;

    const float x = Random::Float(-kJitter, kJitter);
    const float y = Random::Float(-kJitter, kJitter);
    transform.Move({x, y, 0});
    m_effectAni->Restart();
}

void DamageEffect::Start()
{
    m_effectAni = FindChild<Animator>("DamageEffectAni");
}

} // namespace lf
