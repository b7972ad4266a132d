/*
 * Finds presses and releases by comparing the buttons held now with those held when the frame
 * began.
 */
#pragma once

#include <bitset>
#include <cstddef>

namespace lf {

// The state of a family of buttons in this frame and the last.
template <class Button, std::size_t Count>
class ButtonSet {
public:
    bool IsHeld(Button button) const { return m_held.test(Index(button)); }
    bool WasPressed(Button button) const { return HasChanged(button) && IsHeld(button); }
    bool WasReleased(Button button) const { return HasChanged(button) && !IsHeld(button); }
    bool HasChanged(Button button) const { return IsHeld(button) != m_heldBefore.test(Index(button)); }
    bool WasAnyPressed() const { return (m_held & ~m_heldBefore).any(); }

    // Must come before the frame's calls to `Set`; called after them, it would hide their changes.
    void BeginFrame() { m_heldBefore = m_held; }
    void Set(Button button, bool isHeld) { m_held.set(Index(button), isHeld); }
    // The earlier state stays, so buttons held until now count as released in this frame.
    void ReleaseAll() { m_held.reset(); }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }

    std::bitset<Count> m_held;
    std::bitset<Count> m_heldBefore;
};

} // namespace lf
