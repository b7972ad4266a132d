#pragma once

#include "core/BaseObject.h"
#include "player/ship/ShipPuppet.h"

namespace lf {

class CoopHero;

// The picture of player 2's ship, and the flights that the ship makes by itself.
class CoopHeroMotion final : public BaseObject {
public:
    void SetAnimation(int motionIndex) { m_puppet.SetAnimation(motionIndex); }
    void AnimationEnd(std::string_view clipName) { m_puppet.AnimationEnd(clipName); }

    void StartFirstPos() { StartRoutine(ProcessFirstPos()); }
    void StartDeadMotion() { StartRoutine(ProcessDeadMotion()); }
    void StartContinueMotion() { StartRoutine(ProcessContinueMotion()); }

private:
    void Awake() override;

    Routine ProcessFirstPos();
    Routine ProcessDeadMotion();
    Routine ProcessContinueMotion();

    ShipPuppet m_puppet;
    Ref<CoopHero> m_coopHero;
};

} // namespace lf
