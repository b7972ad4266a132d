#pragma once

#include "engine/base/Event.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Component.h"

namespace lf {

// The menus' keys, on "UIController". Each is true only in the frame of its press, and a push of the
// stick counts once, for whoever asks first.
class UIKeyController final : public Component {
public:
    using ControllerStateChanged = Event<bool>;

    // Call once a frame before asking for directions: only here does the stick become ready again.
    void CheckNeutralAxis();
    bool GetUpKey() { return GetDirectionKey(m_up); }
    bool GetDownKey() { return GetDirectionKey(m_down); }
    bool GetLeftKey() { return GetDirectionKey(m_left); }
    bool GetRightKey() { return GetDirectionKey(m_right); }

    bool GetSelectKey() const;
    // "Back", or the release of Escape.
    bool GetCancelKey() const;
    bool GetCustomActionKey(int caId) const;
    bool GetDebugKey() const;

    bool IsExternalControllerConnected() const { return m_externalControllerConnected; }
    void UpdateExternalControllerStatus(bool status);
    // Raised only when the status changes.
    ControllerStateChanged ExternalControllerConnectedStatusChange;

private:
    struct Direction {
        Action action;
        Axis axis;
        float sign;
        // Set by a push this way, until the stick comes back near the middle.
        bool UIKeyController::*latch;

        // How far the stick is pushed this way.
        float Push() const;
    };

    const Direction m_left{Action::Left, Axis::JoystickX, -1, &UIKeyController::m_isLeftAxisDown};
    const Direction m_right{Action::Right, Axis::JoystickX, 1, &UIKeyController::m_isRightAxisDown};
    const Direction m_up{Action::Up, Axis::JoystickY, -1, &UIKeyController::m_isUpAxisDown};
    const Direction m_down{Action::Down, Axis::JoystickY, 1, &UIKeyController::m_isDownAxisDown};

    void Awake() override;

    bool GetDirectionKey(const Direction& direction);
    void OnControllerConnected(const PadInfo& pad);
    void OnControllerDisconnected(const PadInfo& pad);

    bool m_isLeftAxisDown = false;
    bool m_isRightAxisDown = false;
    bool m_isUpAxisDown = false;
    bool m_isDownAxisDown = false;
    bool m_externalControllerConnected = false;
};

} // namespace lf
