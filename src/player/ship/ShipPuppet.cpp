/*
 * Picks one of two pictures and turns motion numbers into clips for it. Once the pose clip starts,
 * isSoulColAniEnd blocks every other motion until AnimationEnd is told that the clip has finished.
 */
#include "player/ship/ShipPuppet.h"

#include "core/EnvValue.h"
#include "engine/animation/SkeletonAnimation.h"

namespace lf {
namespace {

constexpr std::string_view kPoseClip = "bomb";

std::string_view ClipOf(int motionIndex)
{
    switch (motionIndex) {
    case EnvValue::HERO_MOTION_RIGHT:
        return "right_move";
    case EnvValue::HERO_MOTION_LEFT:
        return "left_move";
    case EnvValue::HERO_MOTION_SOUL_COL:
        return kPoseClip;
    default:
        return "idle";
    }
}

} // namespace

SkeletonAnimation& ShipPuppet::Choose(GameObject& ship, int heroIndex)
{
    const bool isZivuvir = heroIndex == EnvValue::HERO_INDEX_ZIVUVIR;
    ship.FindChild(isZivuvir ? "GirlPic" : "ZivuvirPic")->SetActive(false);
    // Must be set before SetAnimation, which reads the current clip from it.
    heroAni = ship.FindChild<SkeletonAnimation>(isZivuvir ? "ZivuvirPic" : "GirlPic");
    heroAni->timeScale = 0.7f;
    SetAnimation(EnvValue::HERO_MOTION_WAIT);
    return *heroAni;
}

void ShipPuppet::SetAnimation(int motionIndex)
{
    const std::string_view clip = ClipOf(motionIndex);
    // Asking for the clip already playing does nothing, so repeated calls do not restart it.
    if (isSoulColAniEnd || clip == heroAni->ClipName())
        return;
    heroAni->Play(clip);
    isSoulColAniEnd = clip == kPoseClip;
}

bool ShipPuppet::AnimationEnd(std::string_view clipName)
{
    if (clipName != kPoseClip)
        return false;
    // Without this notice the picture would stay locked. No clip is started here; the next
    // SetAnimation does that.
    isSoulColAniEnd = false;
    return true;
}

} // namespace lf
