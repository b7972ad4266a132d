/*
 * Swaps touch layouts and counts debug presses until they toggle the widgets' visibility.
 */
#include "core/input/TouchControlsManager.h"

#include "engine/input/TouchWidget.h"

namespace lf {

void TouchControlsManager::SetVisibility(bool state)
{
    for (TouchWidget* widget : gameObject.GetComponentsInChildren<TouchWidget>())
        widget->SetVisible(state);
    m_visibilityState = state;
}

void TouchControlsManager::ShowLayout(Ref<GameObject> layout)
{
    if (m_currentControls)
        m_currentControls->SetActive(false);
    if (layout)
        m_currentControls = layout;
    // Also runs for a null `layout`, so the first call must name a real one.
    m_currentControls->SetActive(true);
}

void TouchControlsManager::StepDebugChain(bool isDebugKeyPressed)
{
    // Measured from the latest press, so five presses 0.9 seconds apart still complete a default
    // chain.
    if (Time::Now() - m_lastDebugPressTimestamp > m_debugChainTimeout)
        m_continuousDebugPresses = 0;
    if (isDebugKeyPressed) {
        ++m_continuousDebugPresses;
        m_lastDebugPressTimestamp = Time::Now();
    }
    if (m_continuousDebugPresses >= m_debugActivationCount) {
        m_continuousDebugPresses = 0;
        SetVisibility(!m_visibilityState);
    }
}

} // namespace lf
