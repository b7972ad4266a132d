#pragma once

#include "engine/scene/Component.h"

namespace lf {

class CiclularProgress;
class GrazeGaugeUI;
class Renderer;

// A ship's two gauges as rings around it, which blink when full. It passes the values on to the HUD's bars.
class GrazeUI final : public Component {
public:
    Ref<GrazeGaugeUI> m_grazeGaugeUI;

    void SetGrazeGauge(int grazeCount);
    void SetSecondSoulGague(int secondSoulGauge);
    void ShowUI(bool isShow);
    bool IsRender() const { return isRender; }
    void SetGrazeMaxEff(bool isStart);

private:
    void Awake() override;

    Routine ProcessGrazeMaxEff();
    void EnableRings(bool isEnabled);

    Ref<CiclularProgress> grazeProgress;
    Ref<CiclularProgress> m_secondProgress;
    Ref<Renderer> progressRenderer;
    Ref<Renderer> m_secondProgressRenderer;
    bool isGrazeMax = false;
    bool isShowGrazeMax = false;
    bool isRender = false;
};

} // namespace lf
