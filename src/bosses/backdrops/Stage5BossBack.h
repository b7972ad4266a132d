#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// The black sun behind the snake. Its object needs a sprite and a `DirectionObject`. It takes no notice
// of the pause.
class Stage5BossBack final : public Component {
public:
    // Sinks into place with the snake, then darkens.
    void StartMoveBack() { StartRoutine(MoveBackCoroutine()); }
    // Draws back with the awakened form.
    void SetAwakeBack();
    // Sets, and fades away before the credits.
    void StartEndMove() { StartRoutine(EndMoveCoroutine()); }

private:
    Routine MoveBackCoroutine();
    Routine BackColorCoroutine();
    Routine EndMoveCoroutine();
    Routine SinkTo(float height, float speed);

    std::uint8_t m_colorValue = 255;
};

} // namespace lf
