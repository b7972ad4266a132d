#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The awakened snake's writhing spokes of swords. Every six seconds its side weapon changes between
// green fans from the right and blue rings from the left. A run goes on with the frame count of the last.
class SEPatternSnakeAttack final : public SEPatternBase {
public:
    void StartPattern() override;
    void StopPattern() override;

private:
    enum class SideWeapon { Fans, Rings };

    Routine ProcessPattern();
    Routine ProcessCirclePattern();
    Routine ProcessCirclePattern2();
    void FireSpokes(int count);
    void ChangeSideWeapon();

    SideWeapon state = SideWeapon::Fans;
    // What keeps the fans and the rings going.
    bool isLoop2 = true;
    bool isLoop3 = true;
};

} // namespace lf
