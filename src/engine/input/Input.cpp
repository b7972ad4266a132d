/*
 * Passes each call on to the engine's current `InputSystem` and keeps no state of its own. Spans
 * and string views point into that system, so they are good only until its next `BeginFrame`.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace lf::Input {

InputPlayer& Player(int index)
{
    return InputSystem::Current().Player(index);
}

bool WasPressed(Key key)
{
    return InputSystem::Current().Keys().WasPressed(key);
}

bool IsHeld(Key key)
{
    return InputSystem::Current().Keys().IsHeld(key);
}

bool WasReleased(Key key)
{
    return InputSystem::Current().Keys().WasReleased(key);
}

// Asking also marks text as wanted until the next `BeginFrame`.
std::string_view TypedText()
{
    return InputSystem::Current().TypedText();
}

std::span<const Touch> Touches()
{
    return InputSystem::Current().Touches();
}

Event<const PadInfo&>& PadConnected()
{
    return InputSystem::Current().padConnected;
}

Event<const PadInfo&>& PadDisconnecting()
{
    return InputSystem::Current().padDisconnecting;
}

Event<const PadInfo&>& PadDisconnected()
{
    return InputSystem::Current().padDisconnected;
}

} // namespace lf::Input
