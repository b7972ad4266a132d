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

    Ref<SkeletonAnimation> m_coopHeroAni;
    Ref<CoopHero> m_coopHero;
    Vec3 m_heroPos{};
    bool m_isSoulColAniEnd = false;
    ShipPuppet m_puppet{m_coopHeroAni, m_isSoulColAniEnd};
    int m_firstHeroIndex = 0; // player 1's hero
    bool m_isStartFirstPos = false;
    float m_firstPosSpeed = 0;
    int m_deadFrame = 0;
    bool m_isDeadMotion = false;
    bool m_isContinueMotion = false;
};

} // namespace lf
