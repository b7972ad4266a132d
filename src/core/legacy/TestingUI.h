#pragma once

#include "engine/scene/Component.h"

namespace lf {

class InputPlayer;

// A development aid that writes player 0's controllers to the log when it wakes, and logs what it is
// given: messages, vectors, and screen points with the place of the hero's movement plane under them,
// to which it moves `movementObj`.
class TestingUI final : public Component {
public:
    Ref<GameObject> movementObj;

    void Log(std::string_view msg) const;
    void LogVector(Vec2 vector) const;
    void LogDetection() const;
    void UpdatePosition(Vec2 screenPoint);

private:
    void Awake() override;

    InputPlayer* m_playerInput = nullptr;
};

} // namespace lf
