#pragma once

#include "engine/base/Ref.h"

#include <string_view>

namespace lf {

class GameObject;
class SkeletonAnimation;

// The hero's picture on a ship. It banks as it is told, except while the "bomb" pose plays through. It
// works on two fields of the ship's own, declared before it.
class ShipPuppet {
public:
    ShipPuppet(Ref<SkeletonAnimation>& heroAni, bool& isSoulColAniEnd)
        : heroAni(heroAni), isSoulColAniEnd(isSoulColAniEnd)
    {
    }

    // Shows that hero's picture and hides the other's. Its completion notices belong in `AnimationEnd`.
    SkeletonAnimation& Choose(GameObject& ship, int heroIndex);

    // One of `Ship::MOTION_*`; any other value stands for waiting.
    void SetAnimation(int motionIndex);
    // Returns whether the "bomb" pose has ended, after which the ship shows it is waiting.
    bool AnimationEnd(std::string_view clipName);

private:
    Ref<SkeletonAnimation>& heroAni;
    bool& isSoulColAniEnd; // the "bomb" pose has yet to end
};

} // namespace lf
