/*
 * Reports on one player's pads and gathers the actions and axes that `InputSystem::Resolve`
 * rebuilds each frame through `Hold` and `Push`.
 */
#include "engine/input/InputPlayer.h"

#include "engine/input/InputSystem.h"

#include <algorithm>

namespace lf {

int InputPlayer::PluggedPadCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_pads, [](const Pad& pad) { return !pad.info.IsKeyboard(); }));
}

std::vector<std::string> InputPlayer::PadNames() const
{
    std::vector<std::string> names;
    for (const Pad& pad : m_pads)
        names.push_back(pad.info.name);
    return names;
}

std::vector<PadInfo> InputPlayer::Pads() const
{
    std::vector<PadInfo> pads;
    for (const Pad& pad : m_pads)
        pads.push_back(pad.info);
    return pads;
}

void InputPlayer::Vibrate(float level, float seconds) const
{
    for (const Pad& pad : m_pads) {
        if (!pad.info.IsKeyboard())
            InputSystem::Current().vibration.Raise(pad.info.id, std::clamp(level, 0.0f, 1.0f), seconds);
    }
}

// Touches only the pads present now; one that connects later starts out mapped.
void InputPlayer::SetPadsMapped(bool isMapped)
{
    for (Pad& pad : m_pads)
        pad.isMapped = isMapped;
}

void InputPlayer::Hold(Action action)
{
    // `CustomAction` gives `None` for a number out of range, and that must not count as a press.
    if (action != Action::None)
        m_actions.Set(action, true);
}

// Adds up, so opposite pushes cancel; `Resolve` limits the sum afterwards.
void InputPlayer::Push(Axis axis, float amount)
{
    m_axes[static_cast<int>(axis)] += amount;
}

} // namespace lf
