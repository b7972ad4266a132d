/*
 * Shows the poses of player 2's ship through a puppet chosen for the hero that player 1 left, and
 * runs its entry, fall and rise as coroutines, the last two of which report back to CoopHero when
 * they end.
 */
#include "player/coop/CoopHeroMotion.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/animation/SkeletonAnimation.h"
#include "player/coop/CoopHero.h"
#include "player/ship/ShipFlight.h"

namespace lf {

void CoopHeroMotion::Awake()
{
    m_firstHeroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    m_puppet.Choose(gameObject, CoopHero::HeroIndex(m_firstHeroIndex))
        .completed.Subscribe(*this, &CoopHeroMotion::AnimationEnd);
    m_coopHero = GetComponent<CoopHero>();
}

void CoopHeroMotion::SetAnimation(int motionIndex)
{
    // Asking for the current pose again changes nothing, so callers may ask in every frame.
    if (m_isSoulColAniEnd || motionIndex == m_motionState)
        return;
    m_puppet.SetAnimation(motionIndex);
    // An index outside the known range still goes to the puppet but is recorded as MOTION_WAIT, so
    // m_motionState stays one of the known poses.
    const bool isKnown = motionIndex >= Ship::MOTION_RIGHT && motionIndex <= Ship::MOTION_SOUL_COL;
    m_motionState = isKnown ? motionIndex : Ship::MOTION_WAIT;
}

Routine CoopHeroMotion::ProcessFirstPos()
{
    co_await ShipFlight::FlyIn(this, m_heroPos, m_firstPosSpeed, m_isStartFirstPos, transform.Position().x,
                               0.18f);
}

Routine CoopHeroMotion::ProcessDeadMotion()
{
    m_isDeadMotion = true;
    co_await ShipFlight::Fall(this, m_heroPos, m_deadFrame);
    m_isDeadMotion = false;
    m_coopHero->DeadSquenceEnd();
}

Routine CoopHeroMotion::ProcessContinueMotion()
{
    m_isContinueMotion = true;
    co_await ShipFlight::Rise(this, m_heroPos, CoopHero::kLane);
    m_isContinueMotion = false;
    m_coopHero->ContinueEnd();
}

} // namespace lf
