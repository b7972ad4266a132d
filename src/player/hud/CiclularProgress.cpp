/*
 * Turns a gauge value into the filled share of a ring, with the full mark chosen by the stored
 * gauge mode.
 */
#include "player/hud/CiclularProgress.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/Renderer.h"

namespace lf {

float StoredGaugeMaximum()
{
    const bool isGrazeMode =
        CustomPlayerPrefs::GetInt(PrefKey::SOULGAUGEMODE) == EnvValue::SOUL_COL_MODE_GRAZE;
    return isGrazeMode ? EnvValue::SOUL_COL_GAUGE_MAX_GRAZE : EnvValue::SOUL_COL_GAUGE_MAX_ATTACK;
}

void CiclularProgress::Awake()
{
    renderer = GetComponent<Renderer>();
}

void CiclularProgress::SetProgress(float per)
{
    // With a maximum of 100, 50 gives 0.5 and 130 gives 1.
    renderer->material.SetFloat("_Progress", std::min(per, m_maxGauge) / m_maxGauge);
}

} // namespace lf
