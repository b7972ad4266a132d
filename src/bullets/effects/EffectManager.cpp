/*
 * Fills one pool of bursts at the start and replays a ship's share of it on request, switching
 * each burst on before starting it.
 */
#include "bullets/effects/EffectManager.h"

#include "core/EnvValue.h"
#include "player/hud/BreakSoulEffect.h"

namespace lf {
void EffectManager::StartSoulCollectEffect(bool isCoopHero)
{
    const int count = EnvValue::IS_COOP_MODE ? soulEffectCount / 2 : soulEffectCount;
    // In co-op the pool holds 40: the co-op hero plays bursts 20 to 39 and the other ship 0 to 19.
    const int first = isCoopHero && EnvValue::IS_COOP_MODE ? count : 0;
    for (int i = first; i < first + count; ++i) {
        BreakSoulEffect& burst = *soulEffectList.at(i);
        burst.gameObject.SetActive(true);
        burst.StartEffect(isCoopHero);
    }
}

void EffectManager::Start()
{
    if (EnvValue::IS_COOP_MODE)
        soulEffectCount *= 2;
    for (int i = 0; i < soulEffectCount; ++i) {
        soulEffectList.push_back(Instantiate<BreakSoulEffect>(breakSoulEffect));
        soulEffectList.back()->gameObject.SetActive(false);
    }
}

} // namespace lf
