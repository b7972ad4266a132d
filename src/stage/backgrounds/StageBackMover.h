#pragma once

#include "core/Pausable.h"

#include <array>

namespace lf {

class DirectionObject;

// The town below stage 1: two tiles that leapfrog down the screen ("back0", "back1") and two more at half
// the speed ("back1_2_0", "back1_2_1"), each a child with a `DirectionObject`.
class StageBackMover final : public Pausable {
public:
    // A tile that has sunk to the first height goes back to the second.
    static constexpr float kLeaveY = -17;
    static constexpr float kEnterY = 25.9f;

    // In world units a second.
    void StartMove(float moveSpeed);
    void StopMove() { isMoveBack = false; }
    void ShowBack(float showSpeed) { Fade(true, showSpeed); }
    void HideBack(float showSpeed) { Fade(false, showSpeed); }

private:
    struct Tile {
        Ref<DirectionObject> picture;
        float pace = 1;
    };

    void Awake() override;
    void Start() override;

    void Fade(bool isShow, float showSpeed);
    Routine ProcessMoveBack();

    std::array<Tile, 4> m_tiles;
    float speed = 0;
    bool isMoveBack = false;
    Vec3 backPos;
};

} // namespace lf
