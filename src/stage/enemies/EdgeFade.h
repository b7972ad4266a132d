#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Renderer;

// Paths begin and end so close to the edge of the view that a wide puppet would pop in and out. This
// lets the object's renderer melt into the dark over the last stretch instead.
class EdgeFade final : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    Ref<Renderer> m_renderer;
};

} // namespace lf
