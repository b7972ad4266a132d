/*
 * Holds the running score and turns events into points: coins and kills are priced from the soul
 * count, shown by a pooled pop-up and added through `Gain`, which redraws the digits and lifts the
 * displayed best. `Start` must have filled the pools before points with a pop-up arrive. Between
 * scenes the score and best travel through `CustomPlayerPrefs`: `SaveHighScore` writes them,
 * `Start` and `SetScoreUI` read them back.
 */
#include "scoring/ScoreUI.h"

#include "core/EnvValue.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "frontend/ranking/ScoreManager.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/ScoreDeadEnemy.h"
#include "scoring/ScoreItemNum.h"
#include "scoring/digits/HighScore.h"

namespace lf {
namespace {

constexpr std::uint64_t kMostPointsAtOnce = 999'999;
constexpr std::uint64_t kKillFactor = 10;
constexpr std::uint64_t kAllSouledOutAbove = 30'000;
constexpr Vec3 kCoinPopUpOffset{1.5f, -0.5f, 0};

// With no best ever stored this is the first run, and it has nothing to carry.
bool IsFirstRun()
{
    return CustomPlayerPrefs::GetString(PrefKey::HIGHSCORE).empty();
}

} // namespace

void ScoreUI::Awake()
{
    m_digits.Bind(gameObject, DigitRow::kScoreLength);
}

void ScoreUI::Start()
{
    player = Find("Hero");
    if (EnvValue::IS_COOP_MODE)
        coopHero = Find("CoopHero");
    highScore = Find<HighScore>("HighScore");
    spiritGem = Find<SoulCountUI>("SoulCount");
    scoreManager = Find<ScoreManager>("GameManager");

    for (int i = 0; i < soulScoreNumCount; ++i)
        soulScoreNumList.Add(Instantiate<ScoreItemNum>(scoreItemScore));
    for (int i = 0; i < deadEnemyScoreCount; ++i)
        deadEnemyScoreNumList.Add(Instantiate<ScoreDeadEnemy>(deadEnemyScore));

    // The player may leave before the doors have opened, and must then save what was brought along.
    highScore->SetScore(
        CustomPlayerPrefs::GetScore(EnvValue::IS_COOP_MODE ? PrefKey::COOPHIGHSCORE : PrefKey::HIGHSCORE));
    // A stored score counts only if a best was stored too; otherwise the run starts at 0.
    score = IsFirstRun() ? 0 : CustomPlayerPrefs::GetScore(PrefKey::SCORE);
    SetNumber(score);
}

void ScoreUI::AddScore(int num, bool isSpawn, bool isCoopHero)
{
    if (!isSpawn) {
        // `num` is widened to an unsigned type here, so it must not be negative.
        Gain(num);
        return;
    }

    // The cap matches the largest number a pop-up can show, so the points displayed and the points
    // gained agree. It also keeps the cast to `int` in range.
    const std::uint64_t amount = std::min(spiritGem->GetCount(), kMostPointsAtOnce);
    ScoreItemNum& popUp = **soulScoreNumList.TakeThenAdvance();
    popUp.transform.SetPosition((isCoopHero ? coopHero : player)->transform.Position() + kCoinPopUpOffset);
    popUp.SetNumber(static_cast<int>(amount));

    // The flag limits the unlock call to one for this component, however many large coins follow.
    if (amount > kAllSouledOutAbove && m_checkAchievement) {
        PlatformManager::Instance().UnlockAchievement(AchievementID::AllSouledOut);
        m_checkAchievement = false;
    }
    Gain(amount);
}

void ScoreUI::SpawnDeadEenemyScore(Vec3 pos)
{
    // Counting at least one soul makes a kill worth 10 even with none collected. 250 souls give
    // 2,500, and from 100,000 on the cap holds it at 999,999.
    const std::uint64_t souls = std::max<std::uint64_t>(spiritGem->GetCount(), 1);
    const std::uint64_t amount = std::min(souls * kKillFactor, kMostPointsAtOnce);
    (*deadEnemyScoreNumList.TakeThenAdvance())->SpawnScoreEnemyDead(pos, static_cast<int>(amount));
    Gain(amount);
}

void ScoreUI::Gain(std::uint64_t points)
{
    score += points;
    SetNumber(score);
}

void ScoreUI::SetNumber(std::uint64_t num)
{
    // The best only ever rises here, so drawing a smaller number, such as the 0 of `InitScore`,
    // leaves it alone.
    if (highScore->GetScore() < num)
        highScore->SetScore(num);
    m_digits.WritePadded(num);
}

void ScoreUI::InitScore()
{
    score = 0;
    SetNumber(score);
    spiritGem->InitCount();
}

void ScoreUI::SetScoreUI()
{
    const int mode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
    const std::uint64_t best = EnvValue::IS_COOP_MODE ? CustomPlayerPrefs::GetScore(PrefKey::COOPHIGHSCORE)
                                                      : ParseScore(scoreManager->GetHighScore(mode));
    // Must come before `HIGHSCORE` is written below. Once a best is stored the run no longer
    // counts as the first, and an old `SCORE` would be carried in.
    if (IsFirstRun())
        CustomPlayerPrefs::SetScore(PrefKey::SCORE, 0);
    CustomPlayerPrefs::SetScore(PrefKey::HIGHSCORE, best);
    Log::Info("SetScoreUI:{}", best);

    highScore->SetScore(best);
    score = CustomPlayerPrefs::GetScore(PrefKey::SCORE);
    SetNumber(score);

    // Co-op has no leaderboard.
    if (EnvValue::IS_COOP_MODE)
        return;
    // Subscribed before the request, so that even an immediate answer is heard.
    PlatformManager::Instance().OnGetUsersResult.Subscribe(*this, &ScoreUI::updateHighScore);
    PlatformManager::Instance().GetUsersRank(mode);
}

// Takes the first answer that fits the current mode and then stops listening. An empty answer, or
// one for another mode, leaves the subscription in place for the next.
void ScoreUI::updateHighScore(bool /*value*/, const std::vector<SScoreInfo>& rankInfo)
{
    // Every listener hears every answer, also those that the rank cache asked for.
    if (rankInfo.empty() || rankInfo.front().mode != CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE))
        return;
    // The answer may arrive when the run has already passed it; the larger value keeps the best
    // from falling below the score on display.
    highScore->SetScore(std::max(ParseScore(rankInfo.front().score), score));
    PlatformManager::Instance().OnGetUsersResult.Unsubscribe(*this);
}

void ScoreUI::SaveHighScore()
{
    const std::uint64_t best = highScore->GetScore();
    CustomPlayerPrefs::SetScore(PrefKey::SCORE, score);
    // `SetNumber` lifts the best along with the score, so the two are equal when this run holds
    // the record. With a best of 50,000 and a score of 40,000 the co-op record is not rewritten.
    if (EnvValue::IS_COOP_MODE && score >= best)
        CustomPlayerPrefs::SetScore(PrefKey::COOPHIGHSCORE, best);
    CustomPlayerPrefs::SetScore(PrefKey::HIGHSCORE, best);
    spiritGem->SaveMaxSoulCount();
}

void ScoreUI::SetHighScore()
{
    // Puts the stored best back on display, replacing what was shown even if that was higher.
    highScore->SetScore(CustomPlayerPrefs::GetScore(PrefKey::HIGHSCORE));
}

std::uint64_t ScoreUI::GetHighScore() const
{
    return highScore->GetScore();
}

void ScoreUI::InitScoreItemCount()
{
    CustomPlayerPrefs::SetInt(PrefKey::SCOREITEMCOUNT, 0);
}

void ScoreUI::TurnOnScores()
{
    TurnOnScoreDisplay();
    highScore->TurnOnHighScoreDisplay();
}

} // namespace lf
