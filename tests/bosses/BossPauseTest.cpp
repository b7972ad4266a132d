// Pausing a boss fight, however often and however long, never keeps it from ending.

#include "bosses/BossTest.h"

#include <gmock/gmock.h>

#include <array>
#include <tuple>

namespace lf {
namespace {

// Frames of play and of pause, taken in turn and repeated until the stage is over.
struct Rhythm {
    const char* name;
    std::vector<int> plays;
    std::vector<int> pauses;
};

void PrintTo(const Rhythm& rhythm, std::ostream* out)
{
    *out << rhythm.name;
}

const Rhythm kRhythms[] = {
    {"Stutter", {2, 3, 5, 8, 1}, {2, 2, 3, 2, 5}},
    {"Mixed", {13, 47, 120, 31, 260, 90}, {2, 30, 240, 7, 900, 61}},
    {"Long", {90, 400, 170, 650}, {1800, 60, 3600, 300}},
};

class BossPauseTest : public BossTest, public testing::WithParamInterface<std::tuple<Stage, Rhythm>> {};

TEST_P(BossPauseTest, FightEndsAfterEveryPause)
{
    // The ship cannot be hit and fires on; the gauge also loses 60 points in every frame of play, so that
    // each form falls within about a thousand.
    constexpr float kDamagePerFrame = 60;
    constexpr int kPlayLimit = 12000;
    constexpr int kFrameLimit = 60000;
    const auto& [stage, rhythm] = GetParam();

    ConnectPad();
    StartFight(stage);
    hero->control->pauseShooting(false);

    // Pauses while the normal form fights, from its fall until the awakened form falls, and after that.
    std::array<int, 3> pauses{};
    int falls = 0;
    bool wasDead = false;
    int played = 0;
    std::size_t turn = 0;
    int countdown = rhythm.plays[0];
    bool wasPaused = false;
    for (int frame = 0; ActiveSceneName() == "gameScene"; ++frame) {
        ASSERT_LT(frame, kFrameLimit) << "the game stays paused";
        const bool isPaused = hero->control->IsPaused();
        falls += gauge->IsDead() && !wasDead;
        wasDead = gauge->IsDead();
        pauses[std::min(falls, 2)] += isPaused && !wasPaused;
        wasPaused = isPaused;
        if (!isPaused) {
            gauge->SetBossHpGauge(kDamagePerFrame);
            ASSERT_LT(++played, kPlayLimit) << "the fight has not ended; falls so far: " << falls;
        }
        // The key toggles what the game shows, so a press that it ignores is simply tried again.
        if (--countdown <= 0) {
            Tap(Key::Escape);
            if (isPaused) {
                turn = (turn + 1) % rhythm.plays.size();
                countdown = rhythm.plays[turn];
            } else {
                countdown = rhythm.pauses[turn % rhythm.pauses.size()];
            }
        }
        RunFrames();
    }
    EXPECT_EQ(ActiveSceneName(), stage == kSnake ? "credits" : "result");
    EXPECT_EQ(falls, 2);
    EXPECT_THAT(pauses, testing::Each(testing::Gt(0)));
}

std::string NameOf(const testing::TestParamInfo<BossPauseTest::ParamType>& info)
{
    static const char* const kNames[] = {"Gatekeeper", "Tiger", "Spider", "ThreeHeaded", "Snake"};
    return std::string(kNames[std::get<0>(info.param)]) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossPauseTest,
                         testing::Combine(testing::Values(kGatekeeper, kTiger, kSpider, kThreeHeaded, kSnake),
                                          testing::ValuesIn(kRhythms)),
                         NameOf);

} // namespace
} // namespace lf
