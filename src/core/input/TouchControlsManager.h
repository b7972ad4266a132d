#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// What the touch controls of play and of the title share: one layout of widgets active at a time, and a
// chain of debug presses that reveals the widgets below this object.
class TouchControlsManager : public Component {
public:
    int m_debugActivationCount = 5;
    float m_debugChainTimeout = 1; // seconds between two presses of a chain

    void SetVisibility(bool state);

protected:
    // An absent `layout` keeps the current one.
    void ShowLayout(Ref<GameObject> layout);
    void StepDebugChain(bool isDebugKeyPressed);

private:
    Ref<GameObject> m_currentControls;
    double m_lastDebugPressTimestamp = 0;
    int m_continuousDebugPresses = 0;
    bool m_visibilityState = false;
};

} // namespace lf
