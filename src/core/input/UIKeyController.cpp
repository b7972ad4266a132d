/*
 * Turns the first player's buttons and stick into single menu presses, and tracks whether a
 * controller is attached. A direction counts on a button press, or when the stick passes the press
 * tilt while its latch is open. Asking sets the latch, and `CheckNeutralAxis` opens it again. Pad
 * events end in `UpdateExternalControllerStatus`, which tells listeners of changes alone.
 */
#include "core/input/UIKeyController.h"

#include "engine/input/Input.h"

namespace lf {

namespace {

// The gap between the two keeps a trembling thumb from pressing twice.
constexpr float kPressTilt = 0.5f;
constexpr float kReleaseTilt = 0.4f;

InputPlayer& Player()
{
    return Input::Player(0);
}

void LogPad(std::string_view news, const PadInfo& pad)
{
    Log::Info("{} Name = {} Id = {} Type = {}", news, pad.name, pad.id, pad.type);
}

} // namespace

void UIKeyController::Awake()
{
    UpdateExternalControllerStatus(Player().PadCount() > 0);
    Log::Info("ctrl count: {}", Player().PadCount());
    for (const std::string& name : Player().PadNames())
        Log::Info("controller: {}", name);

    Input::PadConnected().Subscribe(*this, &UIKeyController::OnControllerConnected);
    Input::PadDisconnected().Subscribe(*this, &UIKeyController::OnControllerDisconnected);
    Input::PadDisconnecting().Subscribe(
        *this, [](const PadInfo& pad) { LogPad("A controller is being disconnected!", pad); });
}

float UIKeyController::Direction::Push() const
{
    // The sign makes a push this way positive: a stick x of -0.7 is 0.7 for left and -0.7 for
    // right.
    return Player().GetAxis(axis) * sign;
}

void UIKeyController::CheckNeutralAxis()
{
    for (const Direction& direction : {m_left, m_right, m_up, m_down}) {
        // A push of 0.45 neither presses nor releases. One beyond 0.5 the opposite way leaves the
        // latch as it is.
        if (const float push = direction.Push(); push < kReleaseTilt && push > -kPressTilt)
            this->*direction.latch = false;
    }
}

bool UIKeyController::GetDirectionKey(const Direction& direction)
{
    if (Player().WasPressed(direction.action))
        return true;
    // The tilt is tested first, so that a resting stick does not set the latch. `exchange` returns
    // the old value, so only the first request of a push gets true.
    return direction.Push() > kPressTilt && !std::exchange(this->*direction.latch, true);
}

bool UIKeyController::GetSelectKey() const
{
    return Player().WasPressed(Action::Enter);
}

bool UIKeyController::GetCancelKey() const
{
    return Player().WasPressed(Action::Back) || Input::WasReleased(Key::Escape);
}

bool UIKeyController::GetCustomActionKey(int caId) const
{
    return Player().WasPressed(CustomAction(caId));
}

bool UIKeyController::GetDebugKey() const
{
    return Player().WasPressed(Action::Debug);
}

void UIKeyController::UpdateExternalControllerStatus(bool status)
{
    // The new status is stored before the event is raised, so a listener that asks already sees
    // it.
    if (std::exchange(m_externalControllerConnected, status) != status)
        ExternalControllerConnectedStatusChange.Raise(status);
}

void UIKeyController::OnControllerConnected(const PadInfo& pad)
{
    LogPad("A controller was connected!", pad);
    if (!pad.IsKeyboard()) {
        Player().ClearPadMaps();
        Player().LoadDefaultPadMaps();
    }
    UpdateExternalControllerStatus(true);
}

void UIKeyController::OnControllerDisconnected(const PadInfo& pad)
{
    LogPad("A controller was disconnected!", pad);
    // Other pads may remain, so the status falls only with the last one.
    if (Player().PadCount() == 0)
        UpdateExternalControllerStatus(false);
}

} // namespace lf
