/*
 * Posts random input before each frame, all of it drawn from one generator, so a seed stands for
 * one sequence of draws. Adding, removing or reordering a draw therefore changes everything that
 * follows it. The held keys, the fingers' places and the pads' flags remember what was posted, so
 * that a key's release follows its press and a finger moves or lifts only after it went down.
 */
#include "playtest/Monkey.h"

#include "engine/Engine.h"

namespace lf::playtest {
namespace {

constexpr int kFirstPad = 200;

constexpr Key kKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Z, Key::X, Key::C, Key::Enter,
                         Key::I,  Key::J,    Key::K,    Key::L,     Key::U, Key::O, Key::P, Key::Y};

} // namespace

void Monkey::BeforeFrame(Engine& engine, int /*frame*/)
{
    // Like a player, it stays with keys or with fingers for a while.
    if (OnceIn(900))
        m_prefersFingers = !m_prefersFingers;
    // After a switch, held keys and resting fingers stay as they are until their own method has
    // its turn again.
    if (m_prefersFingers)
        UseFingers(engine.input);
    else
        UseKeyboard(engine.input);
    UsePads(engine.input);

    if (OnceIn(3000))
        engine.input.Post(FocusLostEvent{});
}

Vec2 Monkey::AnyPoint(float low, float high)
{
    const float x = m_random.Float(low, high);
    return {x, m_random.Float(low, high)};
}

void Monkey::UseKeyboard(InputSystem& input)
{
    if (OnceIn(3)) {
        const Key key = kKeys[m_random.Below(0, std::size(kKeys))];
        // `second` is false for a key already in the set: the first draw of Z presses it, the next
        // one releases it.
        const bool presses = m_heldKeys.insert(key).second;
        if (!presses)
            m_heldKeys.erase(key);
        input.Post(KeyEvent{key, presses});
    }
    if (OnceIn(600))
        input.PostTap(Key::Escape);
}

void Monkey::UseFingers(InputSystem& input)
{
    using enum FingerEvent::Kind;
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        std::optional<Vec2>& place = m_fingers[id];
        if (!place && OnceIn(20)) {
            place = AnyPoint(0, 1);
            input.Post(FingerEvent{Down, id, *place});
        }
        // This sees a place set just above, so a finger can go down, move and lift within one
        // frame.
        if (place && OnceIn(3)) {
            *place += AnyPoint(-0.08f, 0.08f);
            input.Post(FingerEvent{Move, id, *place});
        }
        if (place && OnceIn(10)) {
            input.Post(FingerEvent{Up, id, *place});
            place.reset();
        }
    }
}

void Monkey::UsePads(InputSystem& input)
{
    for (int slot = 0; slot < std::ssize(m_isPadConnected); ++slot) {
        const int pad = kFirstPad + slot;
        bool& isConnected = m_isPadConnected[slot];
        // A pad stays for about 600 frames and is away for about 2400, so each slot is connected
        // roughly a fifth of the time.
        if (OnceIn(isConnected ? 600 : 2400)) {
            isConnected = !isConnected;
            input.Post(isConnected ? InputEvent(PadConnectEvent{pad}) : PadDisconnectEvent{pad});
        }
        if (isConnected && OnceIn(20))
            input.Post(PadStickEvent{pad, AnyPoint(-1, 1)});
        if (isConnected && OnceIn(8)) {
            const auto button =
                static_cast<PadButton>(m_random.Between(0, static_cast<int>(PadButton::Right)));
            input.Post(PadButtonEvent{pad, button, OnceIn(2)});
        }
    }
}

} // namespace lf::playtest
