/*
 * Queues device events and once a frame turns them into key, pad, text and touch state, from which
 * it works out each player's actions and axes. `BeginFrame` ages the old state, applies the queue,
 * closes the touch frame, which lists the widget actions, and only then calls `Resolve`, which
 * reads them. An `Apply` that returns false sends its event back to the queue. While a captor is
 * set, the next press goes to its callback and `Resolve` leaves actions and axes empty.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Bindings.h"

#include <algorithm>
#include <utility>

namespace lf {
namespace {

// Round, and not rescaled, so that the game's own thresholds mean the same in every direction.
constexpr float kStickDeadZone = 0.2f;

bool IsSameControl(const InputEvent& a, const InputEvent& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* key = std::get_if<KeyEvent>(&a))
        return key->key == std::get<KeyEvent>(b).key;
    if (const auto* finger = std::get_if<FingerEvent>(&a))
        return finger->finger == std::get<FingerEvent>(b).finger;
    if (const auto* button = std::get_if<PadButtonEvent>(&a)) {
        const auto& other = std::get<PadButtonEvent>(b);
        return button->pad == other.pad && button->button == other.button;
    }
    return false;
}

} // namespace

void InputSystem::Post(const InputEvent& event)
{
    m_queue.push_back(event);
}

void InputSystem::PostTap(Key key)
{
    Post(KeyEvent{key, true});
    Post(KeyEvent{key, false});
}

void InputSystem::BeginFrame()
{
    m_keys.BeginFrame();
    m_typedText.clear();
    m_isTextWanted = false;
    m_touchTracker.BeginFrame();
    for (InputPlayer& player : m_players) {
        player.m_actions.BeginFrame();
        for (Pad& pad : player.m_pads)
            pad.buttons.BeginFrame();
    }

    DrainQueue();

    m_touchTracker.EndFrame();
    for (int index = 0; index < kPlayerCount; ++index)
        Resolve(index);
}

const std::string& InputSystem::TypedText()
{
    m_isTextWanted = true;
    return m_typedText;
}

// There is one slot: a second capture replaces the first, whose callback is then dropped uncalled.
void InputSystem::CaptureUntilPress(const Referable& owner, std::function<void()> onPress)
{
    m_captor = owner;
    m_onCapturedPress = std::move(onPress);
}

// Events

void InputSystem::DrainQueue()
{
    // The batch is taken out first, so events put back, or posted by a listener meanwhile, wait in
    // `m_queue` for the next frame.
    for (const InputEvent& event : std::exchange(m_queue, {})) {
        // Keeps the order per control: of down, up, down in one batch, the up waits, and the
        // second down must wait behind it or it would be dropped as a repeat.
        const bool isBehindAnother = std::ranges::any_of(
            m_queue, [&](const InputEvent& waiting) { return IsSameControl(waiting, event); });
        if (isBehindAnother || !std::visit([this](const auto& specific) { return Apply(specific); }, event))
            m_queue.push_back(event);
    }
}

bool InputSystem::Apply(const KeyEvent& event)
{
    if (m_keys.IsHeld(event.key) == event.isDown)
        return true;
    if (m_keys.HasChanged(event.key))
        return false;
    // A captured press never sets the key, so its release later matches the state and is dropped
    // above.
    if (event.isDown) {
        Connect(m_players[0], {kKeyboardPad, "Keyboard", "Keyboard"});
        if (GivePressToCaptor())
            return true;
    }
    m_keys.Set(event.key, event.isDown);
    return true;
}

bool InputSystem::Apply(const TextEvent& event)
{
    if (!m_captor)
        m_typedText += event.text;
    return true;
}

bool InputSystem::Apply(const FingerEvent& event)
{
    if (event.kind == FingerEvent::Kind::Down) {
        Disconnect(kKeyboardPad);
        if (GivePressToCaptor())
            return true;
    }
    return m_touchTracker.Apply(event);
}

bool InputSystem::Apply(const PadConnectEvent& event)
{
    // `min_element` picks the first of equals, so a tie goes to player 0; with 1 and 0 plugged
    // pads, the new one goes to player 1.
    Connect(*std::ranges::min_element(m_players, {}, &InputPlayer::PluggedPadCount),
            {event.pad, event.name, "Joystick"});
    return true;
}

bool InputSystem::Apply(const PadDisconnectEvent& event)
{
    Disconnect(event.pad);
    return true;
}

bool InputSystem::Apply(const PadButtonEvent& event)
{
    Pad* pad = FindPad(event.pad);
    if (!pad || pad->buttons.IsHeld(event.button) == event.isDown)
        return true;
    if (pad->buttons.HasChanged(event.button))
        return false;
    if (!event.isDown || !GivePressToCaptor())
        pad->buttons.Set(event.button, event.isDown);
    return true;
}

bool InputSystem::Apply(const PadStickEvent& event)
{
    // A tilt of (0.15, 0.1) is about 0.18 long and becomes zero, while (0.3, 0.1) is kept as it
    // is.
    if (Pad* pad = FindPad(event.pad))
        pad->stick = Length(event.tilt) > kStickDeadZone ? event.tilt : Vec2();
    return true;
}

// Clears only the events put back so far; those after this one belong to the batch that
// `DrainQueue` is walking and still apply.
bool InputSystem::Apply(const FocusLostEvent&)
{
    // A press that is still waiting would never get its release.
    m_queue.clear();
    m_keys.ReleaseAll();
    m_touchTracker.CancelAll();
    for (InputPlayer& player : m_players) {
        for (Pad& pad : player.m_pads) {
            pad.buttons.ReleaseAll();
            pad.stick = {};
        }
    }
    return true;
}

bool InputSystem::GivePressToCaptor()
{
    // Captor and callback are both emptied before the call, so `onPress` can start a new capture
    // that outlasts it.
    if (!std::exchange(m_captor, nullptr))
        return false;
    std::exchange(m_onCapturedPress, nullptr)();
    return true;
}

// Pads

InputSystem::Pad* InputSystem::FindPad(int id)
{
    for (InputPlayer& player : m_players) {
        for (Pad& pad : player.m_pads) {
            if (pad.info.id == id)
                return &pad;
        }
    }
    return nullptr;
}

void InputSystem::Connect(InputPlayer& player, const PadInfo& info)
{
    // Lets each key press ask for the keyboard without a second entry or notice.
    if (FindPad(info.id))
        return;
    player.m_pads.push_back({.info = info});
    padConnected.Raise(info);
}

void InputSystem::Disconnect(int id)
{
    const Pad* leaving = FindPad(id);
    if (!leaving)
        return;
    // A copy, because erasing the pad destroys the original before the last notice.
    const PadInfo info = leaving->info;
    padDisconnecting.Raise(info);
    for (InputPlayer& player : m_players)
        std::erase_if(player.m_pads, [id](const Pad& pad) { return pad.info.id == id; });
    padDisconnected.Raise(info);
}

// Actions

void InputSystem::Resolve(int playerIndex)
{
    InputPlayer& player = m_players[playerIndex];
    // Rebuilt from nothing, so an action bound to two controls stays held until both are up.
    player.m_actions.ReleaseAll();
    player.m_axes = {};
    if (m_captor)
        return;

    const auto isHeld = [&](const Binding& binding) {
        if (const Key* key = std::get_if<Key>(&binding.control))
            return m_keys.IsHeld(*key);
        return std::ranges::any_of(player.m_pads, [&](const Pad& pad) {
            return pad.isMapped && pad.buttons.IsHeld(std::get<PadButton>(binding.control));
        });
    };
    for (const Binding& binding : Bindings()) {
        const bool isTheirs = binding.player == playerIndex || binding.player == Binding::kBothPlayers;
        if (!isTheirs || !isHeld(binding))
            continue;
        if (const auto* push = std::get_if<AxisPush>(&binding.effect))
            player.Push(push->axis, push->amount);
        else
            player.Hold(std::get<Action>(binding.effect));
    }

    for (const Pad& pad : player.m_pads) {
        if (pad.isMapped) {
            player.Push(Axis::JoystickX, pad.stick.x);
            player.Push(Axis::JoystickY, pad.stick.y);
        }
    }
    // Limited only after the sum: pushes of 1, 1 and -1 give 1, where a limit at each step would
    // give 0.
    for (float& value : player.m_axes)
        value = std::clamp(value, -1.0f, 1.0f);

    if (playerIndex == 0) {
        for (const Action action : m_touchTracker.WidgetActions())
            player.Hold(action);
    }
}

} // namespace lf
