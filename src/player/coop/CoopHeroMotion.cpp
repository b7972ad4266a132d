#include "player/coop/CoopHeroMotion.h"

#include "engine/animation/SkeletonAnimation.h"
#include "player/coop/CoopHero.h"
#include "player/ship/ShipFlight.h"

namespace lf {

void CoopHeroMotion::Awake()
{
    m_coopHero = GetComponent<CoopHero>();
    m_puppet.Choose(gameObject, CoopHero::HeroIndex())
        .completed.Subscribe(*this, &CoopHeroMotion::AnimationEnd);
}

Routine CoopHeroMotion::ProcessFirstPos()
{
    co_await ShipFlight::FlyIn(this, transform.Position().x, 0.18f);
}

Routine CoopHeroMotion::ProcessDeadMotion()
{
    co_await ShipFlight::Fall(this);
    m_coopHero->DeadSquenceEnd();
}

Routine CoopHeroMotion::ProcessContinueMotion()
{
    co_await ShipFlight::Rise(this, CoopHero::kLane);
    m_coopHero->ContinueEnd();
}

} // namespace lf
