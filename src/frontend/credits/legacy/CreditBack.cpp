/*
 * Plays the background of the ending as one coroutine, started at most once. The cloud comes down
 * first, then the layers are switched on, and last the ships sink and are deactivated. Start looks
 * up the objects that the coroutine works on, so it has to come first.
 */
#include "frontend/credits/legacy/CreditBack.h"

#include "core/EnvValue.h"
#include "core/tween/DirectionUtil.h"
#include "player/Hero.h"
#include "player/coop/CoopHero.h"
#include "stage/backgrounds/BackRoad.h"

#include <algorithm>

namespace lf {
namespace {

// Returns whether the ship is below the screen.
bool Sink(GameObject& ship)
{
    if (ship.transform.Position().y <= -7)
        return true;
    // The speed is per second, so a ship at height 0 needs about two seconds to reach -7.
    ship.transform.Move({0, -3.5f * Time::Delta(), 0});
    return false;
}

} // namespace

void CreditBack::Start()
{
    constexpr std::array kLayerNames{"BackStar_1", "BackStar_2", "CloudBack0", "CloudBack1", "CloudBack2"};
    std::ranges::transform(kLayerNames, m_layers.begin(),
                           [this](const char* name) { return FindChild<BackRoad>(name); });
    m_cloud = FindChild<DirectionUtil>("cloud0");
    m_hero = Find<Hero>("Hero");
    if (EnvValue::IS_COOP_MODE)
        m_coopHero = Find<CoopHero>("CoopHero");
}

void CreditBack::StartCreditBack()
{
    if (!std::exchange(isStart, true))
        StartRoutine(ProcessCreditBack());
}

Routine CreditBack::ProcessCreditBack()
{
    co_await NextFrame();
    const Vec3 from = m_cloud->transform.Position();
    // Start and end share their x, so the path is vertical. The end lies 100 units down, but the
    // loop below waits for a height on the way, not for arrival.
    m_cloud->SetMover(from.x, from.y, from.x, from.y - 100, 0.001f, 0.00001f);
    m_cloud->StartMove(true);
    do
        co_await NextFrame();
    while (m_cloud->transform.LocalPosition().y > 0.059f);

    for (const Ref<BackRoad>& layer : m_layers)
        layer->SetActive(true);
    m_hero->SetHeroKey(true);
    if (m_coopHero)
        m_coopHero->SetStopKey(true);

    for (bool areGone = false; !areGone;) {
        co_await NextFrame();
        areGone = Sink(m_hero->gameObject);
        // The &= evaluates Sink even when the first ship is still visible, so both sink in the
        // same frames; a short-circuiting && would hold the second back until the first was gone.
        if (m_coopHero)
            areGone &= Sink(m_coopHero->gameObject);
    }
    m_hero->gameObject.SetActive(false);
    if (m_coopHero)
        m_coopHero->gameObject.SetActive(false);
}

} // namespace lf
