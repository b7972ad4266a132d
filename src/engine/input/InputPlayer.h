#pragma once

#include "engine/base/Math.h"
#include "engine/input/ButtonSet.h"
#include "engine/input/Controls.h"

#include <array>
#include <string>
#include <vector>

namespace lf {

inline constexpr int kPlayerCount = 2;

struct PadInfo {
    static constexpr int kKeyboardId = -1;

    int id = 0;
    std::string name;
    std::string type; // "Joystick" or "Keyboard"

    // The keyboard's coming and going only tells which controls to show: it is never plugged in or out.
    bool IsKeyboard() const { return id == kKeyboardId; }
};

// The actions and axes of one player, gathered from all the devices that are theirs.
// The keyboard counts as a pad of player 0 from a key press until the next touch or click.
class InputPlayer {
public:
    bool WasPressed(Action action) const { return m_actions.WasPressed(action); }
    bool IsHeld(Action action) const { return m_actions.IsHeld(action); }
    bool WasReleased(Action action) const { return m_actions.WasReleased(action); }
    bool WasAnyPressed() const { return m_actions.WasAnyPressed(); }
    float GetAxis(Axis axis) const { return m_axes[static_cast<int>(axis)]; }

    // The keyboard, while it counts, is one of them.
    int PadCount() const { return static_cast<int>(m_pads.size()); }
    // Those that are plugged in, without the keyboard.
    int PluggedPadCount() const;
    std::vector<std::string> PadNames() const;
    std::vector<PadInfo> Pads() const;

    // A pad arrives with the default map, and does nothing while it has none.
    void ClearPadMaps() { SetPadsMapped(false); }
    void LoadDefaultPadMaps() { SetPadsMapped(true); }

    // Runs the main motor of the player's pads at `level`, from 0 to 1.
    void Vibrate(float level, float seconds) const;

private:
    friend class InputSystem;

    struct Pad {
        PadInfo info;
        ButtonSet<PadButton, 16> buttons;
        Vec2 stick;
        bool isMapped = true;
    };

    void SetPadsMapped(bool isMapped);
    void Hold(Action action);
    void Push(Axis axis, float amount);

    ButtonSet<Action, kActionCount> m_actions;
    std::array<float, kAxisCount> m_axes{};
    std::vector<Pad> m_pads;
};

} // namespace lf
