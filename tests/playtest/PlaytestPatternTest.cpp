/*
 * Starts attacks by name in traced runs and checks from the trace that they fire, when, and from
 * where. FiredOver does the run and returns the shots frame by frame; the tests look for any shot
 * at all or for an exact volley. The last test goes through the command line instead, to see how
 * an unknown name is reported.
 */
#include "core/prefs/PrefKey.h"
#include "playtest/AttackCatalogue.h"
#include "playtest/CommandLine.h"
#include "support/TracedRun.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lf::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The `fired` of every frame of a run of `attack` on extreme, which is when every attack fires soonest.
std::vector<nlohmann::json> FiredOver(int frames, std::string_view attack)
{
    Options options{.frames = frames, .pattern = std::string(attack)};
    options.ints = {{PrefKey::DIFFICULT, 2}};
    const TracedRun run = RunTraced(options);
    EXPECT_THAT(run.report.errors, ElementsAre()) << attack;
    EXPECT_THAT(run.report.scenes, ElementsAre("gameScene")) << attack;

    std::vector<nlohmann::json> fired;
    for (const nlohmann::json& frame : run.frames)
        fired.push_back(frame.at("fired"));
    // One entry per frame is what lets callers find frame n at index n - 1.
    EXPECT_EQ(std::ssize(fired), frames) << attack;
    return fired;
}

TEST(PlaytestPatternTest, EveryAttackOfTheGameStartsAndFires)
{
    // The total guards the loop below, which would pass without a word if the catalogue came back
    // empty or short.
    ASSERT_EQ(Attacks().size(), 58u) << "51 later attacks and 7 of the first stage";
    for (const Attack& attack : Attacks()) {
        const std::vector<nlohmann::json> fired = FiredOver(240, attack.name);
        EXPECT_TRUE(std::ranges::any_of(fired, [](const nlohmann::json& shots) { return !shots.empty(); }))
            << attack.name << " fired nothing";
    }
}

TEST(PlaytestPatternTest, TheTraceTellsEachBulletOfAVolleyWhereItWasFired)
{
    // The tree spirit's rings of 12 and 36, and on extreme a slow third of 24, every 40 frames.
    const std::vector<nlohmann::json> fired = FiredOver(90, "SEAttackMonTree");
    // The rings add up to 72 bullets, fired on frames 1, 41 and 81. The volley examined below is
    // at index 40, which is frame 41, the second one.
    for (int frame = 1; frame <= 90; ++frame) {
        const nlohmann::json& shots = fired[frame - 1];
        ASSERT_EQ(shots.size(), frame % 40 == 1 ? 72u : 0u) << "frame " << frame;
    }
    const nlohmann::json& volley = fired[40];
    for (const nlohmann::json& shot : volley) {
        EXPECT_EQ(shot.at("x"), 0);
        EXPECT_EQ(shot.at("y"), 3);
    }
    // Comparing the dumped text also fixes how numbers are written: 0 and 0.0 differ, and the long
    // fraction is the float 1.7 widened to a double.
    const auto segment = [&](int bullet) { return volley[bullet].at("segments").dump(); };
    EXPECT_EQ(segment(0), "[[0,0,0,15,0,1.7000000476837158,0.0,0.0]]");
    EXPECT_EQ(segment(13), "[[0,0,15,13,0,1.7000000476837158,0.0,0.0]]");
    EXPECT_EQ(segment(71), "[[0,0,345,10,0,1.7000000476837158,0.0,0.0]]");
}

TEST(PlaytestPatternTest, AnUnknownAttackIsNamedAndNothingElse)
{
    const char* arguments[] = {"playtest", "--frames=1", "--pattern=SEAttackNothing"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_NE(RunCommandLine(std::size(arguments), arguments, out, err), 0);
    EXPECT_THAT(err.str(), HasSubstr("\"SEAttackNothing\""));
    EXPECT_THAT(err.str(), Not(HasSubstr("SEAttackMonTree")));
}

} // namespace
} // namespace lf::playtest
