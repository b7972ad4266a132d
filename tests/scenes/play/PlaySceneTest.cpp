/*
 * Plays the game scene in two ways and checks what comes of it. The fixture's tests load the scene
 * and look at its live objects, while the others go through `RunTraced`, which yields a report and
 * one JSON record per frame. The scripted cases boil each record down to a short phrase, drop
 * repeats, and look for the expected phrases in order, so they pin the course of the game rather
 * than exact frames.
 */
#include "engine/data/Files.h"
#include "player/HeroControl.h"
#include "playtest/Playtest.h"
#include "support/PlayTest.h"
#include "support/TracedRun.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace lf {
namespace {

using PlaySceneTest = PlayTest;

TEST_F(PlaySceneTest, EveryStageStartsAloneAndInCoopWithoutPausingForAnOldPad)
{
    // Connected once, before the first load, so the pad is already there when each of the ten
    // scenes starts.
    ConnectPad();
    for (const bool isCoop : {false, true}) {
        for (int stage = 0; stage < 5; ++stage) {
            // Co-op is set both in this static flag and in the stored mode, and both must agree
            // before the scene loads.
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
    playtest::Options options{.scene = "gameScene", .frames = 1200, .invincible = true};
    options.ints = {{PrefKey::STAGENUM, 1}, {PrefKey::BOMBCOUNT, 2}};
    const playtest::TracedRun run = playtest::RunTraced(options);
    const playtest::Report& report = run.report;
    EXPECT_TRUE(report.errors.empty());
    EXPECT_GT(report.peak.coins, 0);

    // Must end the test here, as `back()` below is undefined on an empty trace.
    ASSERT_FALSE(run.frames.empty());
    int mostBullets = 0;
    int mostEnemies = 0;
    for (const nlohmann::json& frame : run.frames) {
        // The explicit `<int>` makes the JSON value convert; deduced, the two argument types would
        // differ and not compile.
        mostBullets = std::max<int>(mostBullets, frame.at("enemy_bullets"));
        mostEnemies = std::max<int>(mostEnemies, frame.at("enemies"));
    }
    const nlohmann::json& last = run.frames.back();
    EXPECT_GT(mostEnemies, 0);
    EXPECT_GT(mostBullets, 0);
    EXPECT_EQ(mostBullets, report.peak.enemyBullets);
    // No script or monkey is set, so the two bombs given at the start must still be there.
    EXPECT_EQ(last.at("bombs"), 2);
    EXPECT_GT(last.at("score"), 0);
    EXPECT_NEAR(last.at("hero").at("y"), -3.6, 0.1);
}

// The input scripts that show the game, played in the real scene. Each frame of the trace is told in
// a few words; the words must change through the milestones in this order.
struct ScriptCase {
    const char* script;
    // The scene and the script text are left out here; the loop below fills them in on a copy.
    playtest::Options options;
    std::function<std::string(const nlohmann::json&)> tell;
    std::vector<std::string> milestones;
};

std::string Paused(const nlohmann::json& frame)
{
    // The leading space lets callers append the result directly, with nothing added when the game
    // runs on.
    return frame.at("paused") ? " paused" : "";
}

TEST(PlayScriptTest, TheScriptsPlayOutAsTheySay)
{
    const std::vector<ScriptCase> cases{
        {"soul-modes.txt",
         {.frames = 3900, .invincible = true},
         [](const nlohmann::json& frame) {
             return fmt::format("mode {} bombs {}{}", frame.at("hero").at("mode").get<int>(),
                                frame.at("bombs").get<int>(), Paused(frame));
         },
         {"mode 0 bombs 4", "mode 0 bombs 3", "mode 0 bombs 3 paused", "mode 0 bombs 3", "mode 1 bombs 3",
          "mode 2 bombs 2", "mode 2 bombs 1"}},
        {"hit-and-continue.txt",
         {.ints = {{PrefKey::LIFECOUNT, 1}}, .frames = 1500},
         [](const nlohmann::json& frame) {
             return fmt::format("lives {} mode {}{}", frame.at("lives").get<int>(),
                                frame.at("hero").at("mode").get<int>(), Paused(frame));
         },
         {"lives 1 mode 0", "lives 0 mode 3", "lives 0 mode 3 paused", "lives 4 mode 0"}},
        {"touch.txt",
         {.frames = 1200, .invincible = true},
         [](const nlohmann::json& frame) {
             const bool steered = frame.at("hero").at("x") > 1.5;
             return fmt::format("bombs {}{}{}", frame.at("bombs").get<int>(), steered ? " steered" : "",
                                Paused(frame));
         },
         {"bombs 4", "bombs 4 steered", "bombs 3 steered", "bombs 3 steered paused", "bombs 3 steered"}},
        {"coop-death.txt",
         {.ints = {{PrefKey::COOPLIFECOUNT, 1}}, .coop = true, .frames = 1800},
         [](const nlohmann::json& frame) {
             // Frame 1550 still counts as "before" and 1551 is the first "after". The third
             // milestone thus needs a fallen partner past the first key press; without the suffix,
             // a revival by that press would pass too.
             const nlohmann::json& coop = frame.at("coop");
             // Its Enter key is pressed in frame 1550, during the fall, and again in frame 1650.
             const char* when = frame.at("frame") <= 1550 ? "before" : "after";
             return fmt::format("coop mode {} lives {} {}", coop.at("mode").get<int>(),
                                coop.at("lives").get<int>(), when);
         },
         {"coop mode 0 lives 1 before", "coop mode 3 lives 0 before", "coop mode 3 lives 0 after",
          "coop mode 0 lives 4 after"}},
    };
    for (const ScriptCase& c : cases) {
        playtest::Options options = c.options;
        options.scene = "gameScene";
        options.script = ReadFile(std::string(LANTERNFALL_PLAYTEST_INPUTS) + "/" + c.script);
        const playtest::TracedRun run = playtest::RunTraced(options);
        EXPECT_TRUE(run.report.errors.empty()) << c.script;

        std::vector<std::string> told;
        for (const nlohmann::json& frame : run.frames) {
            // The tellers read `hero` with `at`, which throws on a missing key.
            if (!frame.contains("hero"))
                continue;
            // Only neighbouring repeats are merged, so a phrase that returns after a pause is
            // listed again, as the milestones expect.
            if (std::string words = c.tell(frame); told.empty() || told.back() != words)
                told.push_back(std::move(words));
        }
        auto next = told.begin();
        for (const std::string& milestone : c.milestones) {
            // The search resumes at the last match, not past it, so phrases in between are
            // allowed, but two equal milestones in a row would match one entry.
            next = std::find(next, told.end(), milestone);
            ASSERT_NE(next, told.end())
                << c.script << " never reached \"" << milestone << "\" in order; it went "
                << fmt::format("{}", fmt::join(told, ", "));
        }
    }
}

} // namespace
} // namespace lf
