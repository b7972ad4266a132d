#include "player/HeroControl.h"
#include "playtest/Playtest.h"
#include "support/PlayTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace lf {
namespace {

using PlaySceneTest = PlayTest;

TEST_F(PlaySceneTest, EveryStageStartsAloneAndInCoopWithoutPausingForAnOldPad)
{
    ConnectPad();
    for (const bool isCoop : {false, true}) {
        for (int stage = 0; stage < 5; ++stage) {
            EnvValue::IS_COOP_MODE = isCoop;
            const int mode = isCoop ? EnvValue::GAME_MODE_LOCALCOOP : EnvValue::GAME_MODE_ARCADE;
            LoadPlay({{PrefKey::STAGENUM, stage}, {PrefKey::GAMEMODE, mode}});
            RunFrames(300);
            EXPECT_FALSE(Find<HeroControl>("Hero")->IsPaused()) << "stage " << stage;
        }
    }
}

TEST(PlayTraceTest, TheTraceAndThePeaksTellOfTheFight)
{
    const StoreFolder scratch("");
    playtest::Options options{.scene = "gameScene", .frames = 1200, .invincible = true};
    options.ints = {{PrefKey::STAGENUM, 1}, {PrefKey::BOMBCOUNT, 2}};
    options.traceFile = scratch.PathOf("trace");
    const playtest::Report report = playtest::Run(options);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_GT(report.peak.coins, 0);

    nlohmann::json last;
    int mostBullets = 0;
    int mostEnemies = 0;
    std::ifstream trace(options.traceFile);
    for (std::string line; std::getline(trace, line);) {
        last = nlohmann::json::parse(line);
        mostBullets = std::max<int>(mostBullets, last.at("enemy_bullets"));
        mostEnemies = std::max<int>(mostEnemies, last.at("enemies"));
    }
    EXPECT_GT(mostEnemies, 0);
    EXPECT_GT(mostBullets, 0);
    EXPECT_EQ(mostBullets, report.peak.enemyBullets);
    EXPECT_EQ(last.at("bombs"), 2);
    EXPECT_GT(last.at("score"), 0);
    EXPECT_NEAR(last.at("hero").at("y"), -3.6, 0.1);
}

} // namespace
} // namespace lf
