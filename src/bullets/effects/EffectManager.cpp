#include "bullets/effects/EffectManager.h"

#include "core/EnvValue.h"
#include "player/hud/BreakSoulEffect.h"

namespace lf {
namespace {

constexpr int kBurstsPerShip = 20;

} // namespace

void EffectManager::StartSoulCollectEffect(bool isCoopHero)
{
    const int first = isCoopHero && EnvValue::IS_COOP_MODE ? kBurstsPerShip : 0;
    for (int i = first; i < first + kBurstsPerShip; ++i) {
        BreakSoulEffect& burst = *m_soulEffectList.at(i);
        burst.gameObject.SetActive(true);
        burst.StartEffect(isCoopHero);
    }
}

void EffectManager::Start()
{
    const int soulEffectCount = EnvValue::IS_COOP_MODE ? 2 * kBurstsPerShip : kBurstsPerShip;
    for (int i = 0; i < soulEffectCount; ++i) {
        m_soulEffectList.push_back(Instantiate<BreakSoulEffect>(breakSoulEffect));
        m_soulEffectList.back()->gameObject.SetActive(false);
    }
}

} // namespace lf
