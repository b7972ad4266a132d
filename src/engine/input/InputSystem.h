#pragma once

#include "engine/base/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/TouchTracker.h"

namespace lf {

// Turns a queue of device events into the state that Input.h shows.
//
// A key, button or finger changes at most once a frame; its further events wait their turn, so no tap
// is lost however short it is. A new pad goes to the player who has fewer, player 0 first.
class InputSystem {
public:
    using KeySet = ButtonSet<Key, 512>;
    static constexpr int kKeyboardPad = PadInfo::kKeyboardId;

    // The one that the engine owns.
    static InputSystem& Current();

    // The event takes effect in the next frame.
    void Post(const InputEvent& event);
    // A press in the next frame, and its release in the one after.
    void PostTap(Key key);
    void BeginFrame();

    // For overlays: the game gets no new input until the next press of a key, button or finger. That
    // press calls `onPress` instead of reaching the game. The capture also ends with its owner.
    void CaptureUntilPress(const Referable& owner, std::function<void()> onPress);

    InputPlayer& Player(int index) { return m_players.at(index); }
    const KeySet& Keys() const { return m_keys; }
    const std::string& TypedText();
    // Whether the last frame asked for `TypedText`.
    bool IsTextWanted() const { return m_isTextWanted; }
    std::span<const Touch> Touches() const { return m_touchTracker.Touches(); }

    Event<const PadInfo&> padConnected;
    Event<const PadInfo&> padDisconnecting;
    Event<const PadInfo&> padDisconnected;
    // For the devices: a pad's id, a level and seconds.
    Event<int, float, float> vibration;

private:
    using Pad = InputPlayer::Pad;

    void DrainQueue();
    // Each returns false if the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const PadConnectEvent& event);
    bool Apply(const PadDisconnectEvent& event);
    bool Apply(const PadButtonEvent& event);
    bool Apply(const PadStickEvent& event);
    bool Apply(const FocusLostEvent& event);
    bool GivePressToCaptor();

    Pad* FindPad(int id);
    void Connect(InputPlayer& player, const PadInfo& info);
    void Disconnect(int id);

    void Resolve(int playerIndex);

    std::vector<InputEvent> m_queue;
    std::array<InputPlayer, kPlayerCount> m_players;
    KeySet m_keys;
    std::string m_typedText;
    bool m_isTextWanted = false;
    TouchTracker m_touchTracker;
    Ref<const Referable> m_captor;
    std::function<void()> m_onCapturedPress;
};

} // namespace lf
