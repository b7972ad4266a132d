#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace lf {

// One of the curtains at the sides of the menus' stage. It stands in front of the menu items, so that the
// outer ones of the arc wait behind it rather than at the edge of the screen, and it comes and goes with
// the stage's backdrop, which stands behind them.
class SideCurtains final : public Component {
public:
    Ref<SpriteRenderer> m_backdrop;

private:
    void LateUpdate() override
    {
        SpriteRenderer& curtain = *GetComponent<SpriteRenderer>();
        curtain.color.a = m_backdrop->color.a;
        curtain.SetEnabled(m_backdrop->IsEnabled());
    }
};

} // namespace lf
