/*
 * Shows two counts as bar widths, both measured against the same stored maximum, and fits the bars
 * to the chosen modes when it starts.
 */
#include "player/hud/GrazeGaugeUI.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/sprites/Sprite_.h"
#include "player/hud/CiclularProgress.h"

namespace lf {
namespace {

constexpr float kFullWidth = 512;

} // namespace

void GrazeGaugeUI::Start()
{
    // `BarWidth` divides by this, so it is read before the first width is set.
    m_maxGauge = StoredGaugeMaximum();
    SetGrazeCount(0);
    SetSecondGrazeCount(0);
    // A second collect that is paid with a bomb has no gauge.
    if (CustomPlayerPrefs::GetInt(PrefKey::SECOND_SOULCOL_GAUGE_MODE) == EnvValue::SECOND_SOUL_COL_MODE_BOMB)
        FindChild("gauge2Back")->SetActive(false);
    if (EnvValue::IS_COOP_MODE && !isCoopGauge)
        transform.SetX(kCoopX);
}

void GrazeGaugeUI::SetGrazeCount(int count)
{
    grazeGauge->SetSpriteSizeX(BarWidth(count));
}

void GrazeGaugeUI::SetSecondGrazeCount(int count)
{
    grazeGauge2->SetSpriteSizeX(BarWidth(count));
}

float GrazeGaugeUI::BarWidth(int count) const
{
    // With a maximum of 100, 25 gives 128, and 100 or more gives the full 512.
    return std::min(static_cast<float>(count) / m_maxGauge * kFullWidth, kFullWidth);
}

} // namespace lf
