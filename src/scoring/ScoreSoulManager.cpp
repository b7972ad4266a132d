/*
 * Keeps a ring of coins made once and reused: spawning takes the next one in turn, and `Update`
 * moves them all with one shared set of payees. When more souls are spawned than the ring holds,
 * the turn comes round to coins still in flight.
 */
#include "scoring/ScoreSoulManager.h"

#include "core/EnvValue.h"
#include "core/Util.h"
#include "player/Hero.h"
#include "player/hud/InGameUI.h"
#include "scoring/ScoreUI.h"
#include "scoring/digits/NewNumbers.h"

#include <algorithm>

namespace lf {

void ScoreSoulManager::SpawnScoreSoul(Vec3 pos, int state)
{
    const Ref<ScoreCoin>* next = scoreSoulList.TakeThenAdvance();
    // The ring is empty until `CreateScoreSoul` has run, and souls spawned before that are
    // dropped.
    if (!next)
        return;
    ScoreCoin& coin = **next;
    const int mode = player->GetModeState();
    coin.SetSoulColMode(mode);

    const bool doShotsFreeSouls = !EnvValue::IS_COOP_MODE && mode != Ship::MODE_STATE_NORMAL;
    // A homing soul that is refused here has still used up its turn in the ring. Rising souls
    // start in any mode.
    if (state != ScoreCoin::STATE_HOMING || doShotsFreeSouls)
        coin.StartScoreItem(pos, state);
}

int ScoreSoulManager::FlyingCoinCount() const
{
    return static_cast<int>(std::ranges::count_if(scoreSoulList, &ScoreCoin::IsFlying));
}

void ScoreSoulManager::Start()
{
    player = Find<Hero>("Hero");
    StartRoutine(CreateScoreSoul());
}

void ScoreSoulManager::Update()
{
    for (const Ref<ScoreCoin>& coin : scoreSoulList)
        coin->UpdateSoul(m_payees);
}

Routine ScoreSoulManager::CreateScoreSoul()
{
    co_await NextFrame();
    // The payees are filled in before any coin joins the ring, so `Update` cannot hand a coin an
    // empty set.
    m_payees.util = Find<Util>("GameManager");
    m_payees.scoreUI = Find<ScoreUI>("Score");
    m_payees.spiritGem = Find<NewNumbers>("SoulCount");
    if (EnvValue::IS_COOP_MODE)
        m_payees.ingameUI = Find<InGameUI>("InGameUI");

    for (int i = 0; i < scoreItemCount; ++i)
        scoreSoulList.Add(Instantiate<ScoreCoin>(scoreSoul));
}

} // namespace lf
