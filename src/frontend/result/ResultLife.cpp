#include "frontend/result/ResultLife.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "frontend/WaitPast.h"
#include "scoring/digits/NewNumbers.h"

#include <algorithm>

namespace lf {

void ResultLife::Lives::ShowNext()
{
    if (shown < std::min(count, LIFE_COUNT))
        icons[shown++]->SetActive(true);
}

void ResultLife::Start()
{
    for (int i = 0; i < LIFE_COUNT; ++i) {
        m_lives.icons[i] = FindChild("UILife" + std::to_string(i));
        m_coopLives.icons[i] = FindChild("CoopLife" + std::to_string(i));
    }
    m_soulCount = std::max(CustomPlayerPrefs::GetInt(PrefKey::SCOREITEMCOUNT), 0);
    m_lives.count = CustomPlayerPrefs::GetInt(PrefKey::LIFECOUNT);
    if (EnvValue::IS_COOP_MODE)
        m_coopLives.count = CustomPlayerPrefs::GetInt(PrefKey::COOPLIFECOUNT);
    else
        m_lives.count = std::max(m_lives.count, 1);
}

// Player 2's row runs one beat behind, so its sixth lantern never gets a turn.
Routine ResultLife::ProcessLifeScore()
{
    constexpr float kBeat = 0.2f;

    co_await WaitPast(kBeat);
    m_lives.ShowNext();
    m_lifeScore->gameObject.SetActive(true);

    for (int beat = 1; beat <= LIFE_COUNT; ++beat) {
        co_await WaitPast(kBeat);
        if (beat > 1) {
            m_lives.ShowNext();
            m_coopLives.ShowNext();
        }
        m_lifeScore->SetNumber(std::uint64_t(m_soulCount) * (m_lives.shown + m_coopLives.shown));
    }
}

} // namespace lf
