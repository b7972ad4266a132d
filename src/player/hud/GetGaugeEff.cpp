/*
 * Uses its eight sparks in turn, so the ninth call takes the first one again.
 */
#include "player/hud/GetGaugeEff.h"

#include "player/hud/SoulGetEffUnit.h"

namespace lf {

void GetGaugeEff::StartEffect()
{
    SoulGetEffUnit& spark = *m_getEff[m_nowEffIndex];
    spark.gameObject.SetActive(true);
    spark.StartEffect(transform.Position());
    m_nowEffIndex = (m_nowEffIndex + 1) % GET_GAUGE_EFF_COUNT;
}

} // namespace lf
