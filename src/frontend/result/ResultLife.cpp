/*
 * Runs a beat-driven count in which each newly lit icon raises the number shown. The two indices
 * serve both as the next icon to light and as the multiplier, so the number always follows what is
 * lit. The result is for display and is not written back to the preferences.
 */
#include "frontend/result/ResultLife.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "frontend/WaitPast.h"
#include "scoring/digits/NewNumbers.h"

#include <algorithm>

namespace lf {

void ResultLife::Start()
{
    for (int i = 0; i < LIFE_COUNT; ++i) {
        m_lifeArray[i] = FindChild("UILife" + std::to_string(i));
        m_coopLifeArray[i] = FindChild("CoopLife" + std::to_string(i));
    }
    // Kept from going negative, because the product is unsigned and -1 would turn into a huge
    // number.
    m_soulCount = std::max(CustomPlayerPrefs::GetInt(PrefKey::SCOREITEMCOUNT), 0);
    m_lifeCount = CustomPlayerPrefs::GetInt(PrefKey::LIFECOUNT);
    if (EnvValue::IS_COOP_MODE)
        m_coopLifeCount = CustomPlayerPrefs::GetInt(PrefKey::COOPLIFECOUNT);
    else
        m_lifeCount = std::max(m_lifeCount, 1);
}

void ResultLife::ShowLifeScore()
{
    // 120 souls with three icons lit for one player and two for the other show 120 × 5 = 600.
    m_totalLifeScore = std::uint64_t(m_soulCount) * std::uint64_t(m_lifeIndex + m_coopLifeIndex);
    m_lifeScore->SetNumber(m_totalLifeScore);
}

// A step every 0.2 s. Player 2's row runs one step behind, so its sixth lantern never gets a turn.
Routine ResultLife::ProcessLifeScore()
{
    constexpr float kBeat = 0.2f;
    constexpr int kLastShowingStep = LIFE_COUNT;

    for (int step = 0;;) {
        co_await WaitPast(kBeat);
        if (step == 0) {
            if (m_lifeCount > 0)
                m_lifeArray[m_lifeIndex++]->SetActive(true);
            m_lifeScore->gameObject.SetActive(true);
        } else if (step == 1) {
            ShowLifeScore();
        } else if (step <= kLastShowingStep) {
            const bool isOneLit = m_lifeIndex < std::min(m_lifeCount, LIFE_COUNT);
            const bool isTwoLit = m_coopLifeIndex < std::min(m_coopLifeCount, LIFE_COUNT);
            if (!isOneLit && !isTwoLit) {
                // Nothing left to light: the jump costs one more beat, then the number is shown a
                // last time. A single player with three lives lights icons at steps 0, 2 and 3,
                // jumps at step 4 and ends on the sixth beat.
                step = LIFE_RESULT_LAST_INDEX;
                continue;
            }
            if (isOneLit)
                m_lifeArray[m_lifeIndex++]->SetActive(true);
            if (isTwoLit)
                m_coopLifeArray[m_coopLifeIndex++]->SetActive(true);
            ShowLifeScore();
        } else {
            ShowLifeScore();
            co_return;
        }
        step = step < kLastShowingStep ? step + 1 : LIFE_RESULT_LAST_INDEX;
    }
}

} // namespace lf
