#pragma once

#include "engine/scene/Component.h"

namespace lf {

// The input layer's anchor in the scene, carried by a persistent object.
class InputManager final : public Component {};

// Gates the touch widgets below its object: they press nothing until it is connected. Widgets with no
// controller above them always work.
class TouchController final : public Component {
public:
    void Connect(InputManager& manager) { m_manager = manager; }
    bool IsConnected() const { return static_cast<bool>(m_manager); }

private:
    Ref<InputManager> m_manager;
};

} // namespace lf
