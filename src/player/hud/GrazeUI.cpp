/*
 * Hands each gauge value to a ring and to a HUD bar, and switches the renderers of both rings. The
 * blink is a routine that looks at `isGrazeMax` only after each wait, so it can outlast the call
 * that ends it by up to 0.15 seconds.
 */
#include "player/hud/GrazeUI.h"

#include "engine/graphics/Renderer.h"
#include "player/hud/CiclularProgress.h"
#include "player/hud/GrazeGaugeUI.h"

namespace lf {
namespace {

constexpr float kBlinkSeconds = 0.15f;

} // namespace

void GrazeUI::Awake()
{
    grazeProgress = FindChild<CiclularProgress>("GrazeProgress");
    m_secondProgress = FindChild<CiclularProgress>("SecondProgress");
    progressRenderer = grazeProgress->GetComponent<Renderer>();
    m_secondProgressRenderer = m_secondProgress->GetComponent<Renderer>();
}

void GrazeUI::SetGrazeGauge(int grazeCount)
{
    grazeProgress->SetProgress(static_cast<float>(grazeCount));
    m_grazeGaugeUI->SetGrazeCount(grazeCount);
}

void GrazeUI::SetSecondSoulGague(int secondSoulGauge)
{
    m_secondProgress->SetProgress(static_cast<float>(secondSoulGauge));
    m_grazeGaugeUI->SetSecondGrazeCount(secondSoulGauge);
}

void GrazeUI::ShowUI(bool isShow)
{
    isRender = isShow;
    // Hiding always goes through; showing is skipped if the first ring is already lit.
    if (!isShow || !progressRenderer->IsEnabled())
        EnableRings(isShow);
}

void GrazeUI::SetGrazeMaxEff(bool isStart)
{
    if (isStart) {
        StartRoutine(ProcessGrazeMaxEff());
        return;
    }
    // Only the first ring is lit at once. The second follows when the routine wakes and leaves its
    // loop.
    isGrazeMax = isShowGrazeMax = false;
    progressRenderer->SetEnabled(true);
}

Routine GrazeUI::ProcessGrazeMaxEff()
{
    isGrazeMax = true;
    while (isGrazeMax) {
        co_await Seconds(kBlinkSeconds);
        // While the rings are hidden the routine keeps waiting but leaves them and the phase
        // alone.
        if (isRender) {
            EnableRings(isShowGrazeMax);
            isShowGrazeMax = !isShowGrazeMax;
        }
    }
    EnableRings(true);
}

void GrazeUI::EnableRings(bool isEnabled)
{
    progressRenderer->SetEnabled(isEnabled);
    m_secondProgressRenderer->SetEnabled(isEnabled);
}

} // namespace lf
