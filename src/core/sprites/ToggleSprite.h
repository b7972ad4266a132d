#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace lf {

// Switches its object's sprite between two pictures.
class ToggleSprite final : public Component {
public:
    const Picture* m_onSprite = nullptr;
    const Picture* m_offSprite = nullptr;
    bool m_state = false;

    void SetState(bool state);
    void ChangeState(bool state) { SetState(state); }
    // Gives the new state.
    bool Toggle();
    void TurnOn() { SetState(true); }
    void TurnOff() { SetState(false); }
    bool GetCurrentState() const { return m_state; }

private:
    void Awake() override { ShowState(); }

    void ShowState();
};

} // namespace lf
