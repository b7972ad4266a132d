/*
 * Checks how the score grows from the soul count, and which stored values it starts from and is
 * saved to. Tests put strings in the settings before loading a field, because the score and the
 * best are taken up from there. They then score through ScoreUI and read back the display, the
 * getters or the settings.
 */
#include "scoring/ScoreUI.h"

#include "core/platform/PlatformManager.h"
#include "scoring/digits/NewNumbers.h"
#include "support/PlayTest.h"
#include "support/Reading.h"

namespace lf {
namespace {

class ScoreUITest : public PlayTest {
protected:
    ScoreUI& Score() { return *Find<ScoreUI>("Score"); }
    NewNumbers& Souls() { return *Find<NewNumbers>("SoulCount"); }
    // Plays the platform's part: raises a successful result holding one first-ranked row for that
    // mode.
    void Answer(int mode, std::string score)
    {
        const std::vector<SScoreInfo> rows{{.mode = mode, .rank = 1, .score = std::move(score)}};
        PlatformManager::Instance().OnGetUsersResult.Raise(true, rows);
    }
};

TEST_F(ScoreUITest, ACoinIsWorthTheSoulsAndAKillTenTimesThat)
{
    LoadEmptyField();
    // Both awards stop at 999,999, and a kill pays 10 even with no souls. At 100,000 souls the
    // coin is still exact while the kill's 1,000,000 is cut.
    const struct {
        std::uint64_t souls, coin, kill;
    } cases[] = {{0, 0, 10}, {37, 37, 370}, {100'000, 100'000, 999'999}, {1'000'000, 999'999, 999'999}};

    for (const auto& [souls, coin, kill] : cases) {
        Souls().SetCount(souls);
        const std::uint64_t before = Score().GetScore();
        // The 1000 passed here doesn't show in the award; the soul count decides it.
        Score().AddScore(1000, true, false);
        EXPECT_EQ(Score().GetScore() - before, coin);
        Score().SpawnDeadEenemyScore({});
        EXPECT_EQ(Score().GetScore() - before, coin + kill);
    }
    // The rows add up: 10 + 407 + 1,099,999 + 1,999,998 = 3,100,414.
    EXPECT_EQ(Reading(Score().gameObject), "00000003100414");

    // A reset clears score and souls but leaves the best standing.
    Score().InitScore();
    EXPECT_EQ(Reading(Score().gameObject), "00000000000000");
    EXPECT_EQ(Souls().GetCount(), 0u);
    EXPECT_EQ(Reading(*Find("HighScore")), "00000003100414");
}

TEST_F(ScoreUITest, TheScoreIsCarriedFromStageToStage)
{
    settings.SetString(PrefKey::SCORE, "500");
    settings.SetString(SScoreInfo::ScoreKey(EnvValue::GAME_MODE_ARCADE), "9000");
    LoadEmptyField();
    EXPECT_EQ(Score().GetHighScore(), 9000u);
    // With no souls the kill adds 10 to the carried 500, well short of the best.
    Score().SpawnDeadEenemyScore({});
    Score().SaveHighScore();
    EXPECT_EQ(settings.GetString(PrefKey::SCORE), "510");
    EXPECT_EQ(settings.GetString(PrefKey::HIGHSCORE), "9000");
}

TEST_F(ScoreUITest, LeavingDuringTheLoadGateKeepsTheCarriedScore)
{
    settings.SetString(PrefKey::SCORE, "500");
    settings.SetString(PrefKey::HIGHSCORE, "9000");
    BeginLoading();
    RunFrames(5);
    // Saving five frames into the load must leave both stored values as they were.
    Score().SaveHighScore();
    EXPECT_EQ(settings.GetString(PrefKey::SCORE), "500");
    EXPECT_EQ(settings.GetString(PrefKey::HIGHSCORE), "9000");
}

TEST_F(ScoreUITest, OnlyTheModesOwnRowSetsTheBestAndNeverBelowTheScore)
{
    settings.SetString(PrefKey::SCORE, "500");
    LoadEmptyField();
    Score().SetScoreUI();
    // Another mode's row is ignored however high, and arcade's own 100 can't pull the best under
    // the running 500.
    Answer(EnvValue::GAME_MODE_HARDCORE, "777777");
    EXPECT_EQ(Score().GetHighScore(), 500u);
    Answer(EnvValue::GAME_MODE_ARCADE, "100");
    EXPECT_EQ(Score().GetHighScore(), 500u);

    Score().SetScoreUI();
    Answer(EnvValue::GAME_MODE_ARCADE, "800");
    EXPECT_EQ(Score().GetHighScore(), 800u);
}

TEST_F(ScoreUITest, CoopHasABestOfItsOwn)
{
    EnvValue::IS_COOP_MODE = true;
    settings.SetString(PrefKey::COOPHIGHSCORE, "15");
    settings.SetString(SScoreInfo::ScoreKey(EnvValue::GAME_MODE_ARCADE), "9000");
    LoadEmptyField({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_LOCALCOOP}});
    // Kills pay 10 each: the first total, 10, leaves the stored 15, and the second, 20, beats it.
    // Arcade's 9000 must play no part.
    for (const char* best : {"15", "20"}) {
        Score().SpawnDeadEenemyScore({});
        Score().SaveHighScore();
        EXPECT_EQ(settings.GetString(PrefKey::COOPHIGHSCORE), best);
    }
}

} // namespace
} // namespace lf
