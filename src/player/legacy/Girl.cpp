/*
 * Starts the idle clip on the GirlPic child, slowed to a time scale of 0.7.
 */
#include "player/legacy/Girl.h"

#include "engine/animation/SkeletonAnimation.h"

namespace lf {

void Girl::Start()
{
    const Ref<SkeletonAnimation> heroAni = FindChild<SkeletonAnimation>("GirlPic");
    heroAni->Play("idle");
    heroAni->timeScale = 0.7f;
}

} // namespace lf
