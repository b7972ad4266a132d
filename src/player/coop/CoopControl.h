#pragma once

#include "core/BaseObject.h"
#include "engine/input/Controls.h"
#include "player/ship/Steering.h"

namespace lf {

class CoopHero;
class InputPlayer;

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
    void Start() override;
    void Update() override;

    // -1, 0 or 1.
    int Push(Axis axis) const;
    void Steer(int sideways, int upwards);
    void SetSlow(bool isSlow);

    Ref<CoopHero> m_coopHero;
    Transform* m_coopHeroPos = nullptr;
    float speed = Steering::kNormalSpeed; // units per second
    static constexpr float lowSpeed = Steering::lowSpeed;
    bool m_isSlow = false;
    const InputPlayer* m_playerInput = nullptr; // player 1 of the input layer, from the first frame
};

} // namespace lf
