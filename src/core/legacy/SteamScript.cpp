/*
 * Unlocks achievements in two steps: the client is told at once, and the stats are stored about a
 * second later by a routine. Each unlock is first checked against the client, so one already won
 * starts no routine.
 */
#include "core/legacy/SteamScript.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace lf {

namespace {

std::string AchievementName(int index)
{
    if (index == 0)
        return "STAGE1_NORMAL_BOOS_KILL";
    // Index 3 gives "STAGE3_AWAKE_BOOS_KILL".
    if (index >= 1 && index <= 5)
        return fmt::format("STAGE{}_AWAKE_BOOS_KILL", index);
    return index == 6 ? "GET_SOUL_HIGH" : "";
}

} // namespace

void SteamScript::Start()
{
    if (!m_client.IsInitialised())
        return;
    for (Event<>* notice : {&m_client.statsReceived, &m_client.statsStored, &m_client.achievementStored})
        notice->Subscribe(*this, [] {});
}

void SteamScript::OnDestroy()
{
    // The client is shut down only when the game is quitting; losing this component in any other
    // way leaves it running.
    if (World::Current().IsQuitRequested())
        m_client.Shutdown();
}

bool SteamScript::IsCheckAchivement(int index) const
{
    return m_client.IsInitialised() && m_client.IsAchieved(AchievementName(index)) == false;
}

void SteamScript::UnlockAchievment(int index)
{
    if (!IsCheckAchivement(index))
        return;
    m_client.SetAchievement(AchievementName(index));
    StartRoutine(StoreStatsSoon());
}

Routine SteamScript::StoreStatsSoon()
{
    const double began = Time::Now();
    while (Time::Now() - began <= 1 + Time::kTolerance)
        co_await NextFrame();
    m_client.StoreStats();
}

} // namespace lf
