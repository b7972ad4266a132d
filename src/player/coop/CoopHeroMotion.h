#pragma once

#include "core/BaseObject.h"
#include "player/ship/Ship.h"
#include "player/ship/ShipPuppet.h"

namespace lf {

class CoopHero;

// The picture of player 2's ship, and the flights that the ship makes by itself.
class CoopHeroMotion final : public BaseObject {
public:
    // Unlike player 1's ship, this one counts the "bomb" pose as a state of its own.
    void SetAnimation(int motionIndex);
    void AnimationEnd(std::string_view clipName)
    {
        if (m_puppet.AnimationEnd(clipName))
            SetAnimation(Ship::MOTION_WAIT);
    }

    void StartFirstPos() { StartRoutine(ProcessFirstPos()); }
    bool IsFlyingIn() const { return m_isStartFirstPos; }
    void StartDeadMotion() { StartRoutine(ProcessDeadMotion()); }
    void StartContinueMotion() { StartRoutine(ProcessContinueMotion()); }

private:
    void Awake() override;

    Routine ProcessFirstPos();
    Routine ProcessDeadMotion();
    Routine ProcessContinueMotion();

    Ref<SkeletonAnimation> m_coopHeroAni;
    Ref<CoopHero> m_coopHero;
    Vec3 m_heroPos{};
    bool m_isSoulColAniEnd = false;
    ShipPuppet m_puppet{m_coopHeroAni, m_isSoulColAniEnd};
    int m_motionState = 0;    // one of `Ship::MOTION_*`
    int m_firstHeroIndex = 0; // player 1's hero
    bool m_isStartFirstPos = false;
    float m_firstPosSpeed = 0;
    int m_deadFrame = 0;
    bool m_isDeadMotion = false;
    bool m_isContinueMotion = false;
};

} // namespace lf
