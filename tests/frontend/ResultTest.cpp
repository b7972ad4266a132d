/*
 * Checks the result screen through what it leaves behind: the stored score, lives, bombs and
 * stage, the numbers and lanterns shown, and the scene that follows. A test writes the state of a
 * finished stage into the preferences, loads the scene, then runs frames past the tally or up to
 * the reward choice. The preferences are both input and output, so each case starts by wiping
 * them.
 */
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/Reading.h"

namespace lf {
namespace {

using namespace CustomPlayerPrefs;
using Values = std::initializer_list<std::pair<const char*, int>>;

class ResultTest : public EngineTest {
protected:
    // 840 frames, or 14 seconds, by which time the tally is over and the reward can be chosen.
    static constexpr int kFramesToChoice = 14 * 60;

    void Open(Values values)
    {
        // Wiping first keeps what an earlier case stored out of this one. The scene is loaded last
        // because it has to find the values in place.
        DeleteAll();
        SetScore(PrefKey::SCORE, 700);
        for (const auto& [key, value] : values)
            SetInt(key, value);
        world.LoadSceneNow("result");
    }

    std::string NextScene()
    {
        RunUntil([] { return ActiveSceneName() != "result"; });
        return ActiveSceneName();
    }

    static std::array<int, 2> Stock() { return {GetInt("LIFECOUNT"), GetInt("BOMBCOUNT")}; }
};

TEST_F(ResultTest, TheBonusIsLivesTimesSoulsTimesTheDifficultyFactor)
{
    // Dividing the bonus by lives and souls gives the factor: 150,000 / (3 * 10) = 5,000 for
    // difficulty 1, 1,000 for -1 and 8,500 for 2. The unknown difficulty 9 counts like 1.
    const struct {
        int difficulty, lives, souls;
        std::uint64_t bonus;
    } cases[] = {
        {1, 3, 10, 150'000}, {-1, 0, 7, 7'000},                          // no life left still counts as one
        {0, 4, 0, 0},        {2, 6, 2'000'000'000, 102'000'000'000'000}, // far beyond 32 bits
        {9, 1, 1, 5'000},
    };
    for (const auto& [difficulty, lives, souls, bonus] : cases) {
        Open({{"DIFFICULT", difficulty}, {"LIFECOUNT", lives}, {"SCOREITEMCOUNT", souls}, {"STAGENUM", -3}});
        // 500 frames in all. The bonus is stored in one go within the five frames after them, not
        // bit by bit as the numbers count up.
        RunFrames(7 * 60 + 18 + 62);
        EXPECT_EQ(GetScore(PrefKey::SCORE), 700u) << "the count is still running";
        RunFrames(5);
        EXPECT_EQ(GetScore(PrefKey::SCORE), 700 + bonus);
    }
}

TEST_F(ResultTest, EveryNumberOfTheTallyIsGroupedInThreesAsTheBestScoresAre)
{
    DeleteAll();
    SetScore(PrefKey::SCORE, 12'345'678);
    SetInt("DIFFICULT", 1);
    SetInt("LIFECOUNT", 4);
    SetInt("SCOREITEMCOUNT", 8'443);
    world.LoadSceneNow("result");
    RunFrames(10 * 60);
    // 8,443 * 4 lives = 33,772, times 5,000 = 168,860,000, and with the 12,345,678 already scored
    // 181,205,678.
    EXPECT_EQ(Reading(*Find("SoulScore")), "8,443");
    EXPECT_EQ(Reading(*Find("LifeScore")), "33,772");
    EXPECT_EQ(Reading(*Find("DifficultScore")), "168,860,000");
    EXPECT_EQ(Reading(*Find("TotalScore")), "181,205,678");
}

TEST_F(ResultTest, ALanternIsLitForEachLifeAndPlayerTwosComeOneStepBehind)
{
    // Counts the lanterns of a row that can be found by name, from "UILife0" to "UILife5".
    const auto lit = [](const char* row) {
        int count = 0;
        for (int i = 0; i < 6; ++i)
            count += Find(row + std::to_string(i)) ? 1 : 0;
        return count;
    };
    // A row holds six lanterns at most. Alone, a player with no life still gets one; in coop a row
    // may stay empty. With six lives each, the second row ends at five because it starts a step
    // later.
    const struct {
        bool isCoop;
        int lives, coopLives;
        std::array<int, 2> lanterns;
    } cases[] = {
        {false, 3, 0, {3, 0}}, {false, 0, 0, {1, 0}}, {false, 9, 0, {6, 0}},
        {true, 6, 6, {6, 5}},  {true, 0, 3, {0, 3}},  {true, 2, 0, {2, 0}},
    };
    for (const auto& [isCoop, lives, coopLives, lanterns] : cases) {
        EnvValue::IS_COOP_MODE = isCoop;
        Open({{"LIFECOUNT", lives}, {"COOPLIFECOUNT", coopLives}, {"SCOREITEMCOUNT", 10}});
        RunFrames(8 * 60); // all steps of the lanterns are over, and the screen still shows them
        EXPECT_EQ((std::array{lit("UILife"), lit("CoopLife")}), lanterns) << lives << " and " << coopLives;
        EXPECT_EQ(Reading(*Find("LifeScore")), std::to_string(10 * (lanterns[0] + lanterns[1])));
    }
    // A static flag outlives the scene and the test, so it is put back for those that follow.
    EnvValue::IS_COOP_MODE = false;
}

TEST_F(ResultTest, ModesWithoutAChoiceRestockAndGoOn)
{
    const struct {
        int mode;
        std::array<int, 2> before, after;
    } cases[] = {{3, {5, 2}, {6, 4}}, {3, {6, 6}, {6, 6}}, {4, {3, 4}, {1, 5}}, {5, {0, 6}, {1, 4}}};
    // Mode 3 adds a life and two bombs up to six of each. Mode 4 sets one life and adds a bomb. In
    // mode 5 a life is added and six bombs come down to four.
    for (const auto& [mode, before, after] : cases) {
        EnvValue::IS_COOP_MODE = mode == 5;
        Open({{"GAMEMODE", mode},
              {"LIFECOUNT", before[0]},
              {"BOMBCOUNT", before[1]},
              {"COOPLIFECOUNT", 3},
              {"COOPBOMBCOUNT", 1}});
        EXPECT_EQ(NextScene(), "gameScene");
        EXPECT_EQ(Stock(), after);
        EXPECT_EQ(GetInt("STAGENUM"), 1);
    }
    // Still the values of the last case, mode 5, since nothing has wiped them: the second player
    // went from 3 and 1 to 4 and 2.
    EXPECT_EQ(GetInt("COOPLIFECOUNT"), 4);
    EXPECT_EQ(GetInt("COOPBOMBCOUNT"), 2);
}

TEST_F(ResultTest, TheRewardIsChosenByKeysOrByTouchAndTheScoreIsSubmitted)
{
    Open({{"LIFECOUNT", 2}, {"BOMBCOUNT", 1}});
    Tap(Key::Enter); // too early
    RunFrames(kFramesToChoice);
    // One step down selects two lives, 2 to 4. The touch in the second half takes a bomb instead,
    // 4 to 5.
    Tap(Key::Down);
    RunFrames(3);
    Tap(Key::Enter);
    EXPECT_EQ(NextScene(), "gameScene");
    EXPECT_EQ(Stock(), (std::array{4, 1}));
    // The key is made of the mode and "_SCORE"; the wiped preferences leave mode 0.
    EXPECT_EQ(GetString("0_SCORE"), "700");

    Open({{"LIFECOUNT", 2}, {"BOMBCOUNT", 4}, {"STAGENUM", 2}});
    RunFrames(kFramesToChoice);
    TapAt({0.5f, 0.36f});
    EXPECT_EQ(NextScene(), "gameScene");
    EXPECT_EQ(Stock(), (std::array{2, 5}));
    EXPECT_EQ(GetInt("STAGENUM"), 3);
}

TEST_F(ResultTest, AFinishedRunReturnsToTheTitleAndIsRankedUnlessItWasCoop)
{
    EnvValue::IS_COOP_MODE = true;
    Open({{"GAMEOVER", 1}});
    EXPECT_EQ(NextScene(), "title");
    EXPECT_EQ(GetScore("0_SCORE"), 0u);

    EnvValue::IS_COOP_MODE = false;
    // No GAMEOVER here: in mode 3 the fourth stage ends the run by itself, and the 700 points from
    // Open are ranked under that mode.
    Open({{"GAMEMODE", 3}, {"STAGENUM", 4}});
    EXPECT_EQ(NextScene(), "title");
    EXPECT_EQ(GetScore("3_SCORE"), 700u);
}

} // namespace
} // namespace lf
