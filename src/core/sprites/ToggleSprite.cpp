/*
 * Keeps an on/off state and gives the sprite the matching picture when it changes; setting the
 * present state again does nothing.
 */
#include "core/sprites/ToggleSprite.h"

namespace lf {

void ToggleSprite::SetState(bool state)
{
    if (std::exchange(m_state, state) != state)
        ShowState();
}

bool ToggleSprite::Toggle()
{
    SetState(!m_state);
    return m_state;
}

void ToggleSprite::ShowState()
{
    GetComponent<SpriteRenderer>()->material.picture = m_state ? m_onSprite : m_offSprite;
}

} // namespace lf
