#pragma once

#include "core/BaseObject.h"

namespace lf {

class CoopHero;

// Player 2's controller, which moves the ship itself. There is no auto-fire, and no pausing.
class CoopControl final : public BaseObject {
public:
    // Only the continue keys work while this is set.
    bool m_isStopKey = false;

    void Init();
    void SetStopKey(bool isStop) { m_isStopKey = isStop; }
    void ContinueKey();
    void ProcessJoystickInput();
    void JoyKeyAttack();
    void Vibrate(float motorLevel, float duration);

private:
    void Update() override;

    void Steer(int sideways, int upwards);
    void SetSlow(bool isSlow);

    Ref<CoopHero> m_coopHero;
    bool m_isSlow = false;
};

} // namespace lf
