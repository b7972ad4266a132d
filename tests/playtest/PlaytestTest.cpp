/*
 * Tests the playtest runner on a tiny stand-alone game, so that scripts, errors, digests and
 * drawing can be checked without the real scenes. RunMiniature hands Run a function that registers
 * two scenes, and the Wanderer in them writes the input it receives into the settings, where the
 * report makes it visible. Flags are tested through RunCommandLine with string streams, by exit
 * status and error text. The last test draws a frame and reads the size out of the PNG.
 */
#include "playtest/Playtest.h"

#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "playtest/CommandLine.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lf::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A game in miniature: it wanders at random, notes what it is given, and Back leads to the cellar.
class Wanderer final : public Component {
    void Update() override
    {
        const InputPlayer& player = Input::Player(0);
        Settings& settings = Settings::Current();
        // The random step makes the state depend on the seed, and the Up key makes it depend on
        // input; the digest test needs both.
        transform.Move({Random::Float(-1, 1), player.IsHeld(Action::Up) ? 1 : 0, 0});
        settings.SetInt("PADS", player.PadCount());
        // Counts frames, not presses, so the total tells how long the key was held. The pad and
        // touch notes are simply overwritten and keep the latest value.
        if (player.IsHeld(Action::SlowMove))
            settings.SetInt("SLOW_FRAMES", settings.GetInt("SLOW_FRAMES") + 1);
        for (const Touch& touch : Input::Touches())
            settings.SetInt("TOUCH_Y", static_cast<int>(touch.position.y));
        if (Input::WasPressed(Key::Backspace))
            LoadScene("cellar");
        if (Input::WasPressed(Key::Space))
            throw std::runtime_error("tripped");
    }
};

void RegisterMiniature(World& world)
{
    for (const char* name : {"title", "cellar"})
        world.AddScene(name, [] { NewObject("Wanderer").AddComponent<Wanderer>(); });
}

Report RunMiniature(const Options& options)
{
    return Run(options, RegisterMiniature);
}

TEST(PlaytestTest, AScriptPlaysOnItsFramesUntilTheSceneComes)
{
    const TemporaryFolder folder;
    // The tap on frame 20 comes first in the text but is played last. The blank line, the remark
    // after # and the lower-case key name must all be accepted.
    const Report report = RunMiniature({.ints = {{"LIFECOUNT", 1}},
                                        .frames = 100,
                                        .until = "cellar",
                                        .script = "20 tap Backspace  # out of order\n"
                                                  "\n"
                                                  "2 press Left Shift\n"
                                                  "7 release left shift\n"
                                                  "8 touch down 0 0.5 0.25\n"
                                                  "9 pad connect\n"
                                                  "9 pad connect\n"
                                                  "10 pad disconnect\n",
                                        .traceFile = folder.PathOf("trace")});
    // The run ends on the frame that reaches the cellar, well before the limit of 100.
    EXPECT_EQ(report.frames, 20);
    EXPECT_THAT(report.scenes, ElementsAre("title", "cellar"));
    EXPECT_THAT(report.errors, ElementsAre());
    // Pressed on frame 2 and released on frame 7, the key is held in frames 2 to 6, which makes
    // five.
    EXPECT_EQ(report.IntSetting("SLOW_FRAMES"), 5);
    EXPECT_EQ(report.IntSetting("TOUCH_Y"), 960);
    EXPECT_EQ(report.IntSetting("PADS"), 2) << "the first pad and the keyboard";
    EXPECT_EQ(report.IntSetting("LIFECOUNT"), 1);
    // Nothing sets the bombs in this run, so 4 is the value a run starts with, while the lives
    // keep the 1 that was given.
    EXPECT_EQ(report.IntSetting("BOMBCOUNT"), 4);
    EXPECT_THAT(ReadFile(folder.PathOf("trace")), testing::EndsWith("{\"frame\":20,\"scene\":\"cellar\"}\n"));
}

TEST(PlaytestTest, WhatGoesWrongInARunIsInItsErrors)
{
    // The exception on frame 3 is recorded and the run goes on to frame 9. The run starts in the
    // title scene, and that does not count as reaching it, so the second error follows.
    const Report report = RunMiniature({.frames = 9, .until = "title", .script = "3 tap Space"});
    EXPECT_EQ(report.frames, 9);
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("tripped"), HasSubstr("\"title\" was not reached")));
}

TEST(PlaytestTest, TheDigestFollowsSeedAndInputAlone)
{
    const auto digest = [](std::uint64_t seed, bool monkey) {
        return RunMiniature({.seed = seed, .frames = 2000, .monkey = monkey}).digest;
    };
    // The same seed and input must repeat exactly; then the input and the seed are changed one at
    // a time, so each is shown to matter by itself.
    EXPECT_EQ(digest(1, true), digest(1, true));
    EXPECT_NE(digest(1, true), digest(1, false));
    EXPECT_NE(digest(1, false), digest(2, false));
}

TEST(PlaytestTest, ABadScriptLineIsQuoted)
{
    for (const std::string line :
         {"tap Z", "1 tap Zed", "1 hit Z", "1 touch down 0 0.5", "1 pad connect 2"}) {
        const Options options{.frames = 1, .script = "1 tap Z\n" + line};
        EXPECT_THAT([&] { RunMiniature(options); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2 of the input: " + line)));
    }
}

TEST(PlaytestTest, BadFlagsFailAndNameTheCulprit)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"--nonsense", "--nonsense"},       {"--scene=attic", "attic"},
        {"--until=attic", "attic"},         {"--set=LIFECOUNT=many", "=many"},
        {"--shot=0:a.png", "0:a.png"},      {"--input=/no/script", "/no/script"},
        {"--trace=/no/trace", "/no/trace"}, {"--size=768", "768"},
        {"--size=0x1024", "0x1024"}};
    // Each flag gets a command line to itself, so the failure and the quoted text can only come
    // from that flag.
    for (const auto& [flag, culprit] : cases) {
        const char* arguments[] = {"playtest", "--frames=1", flag};
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_NE(RunCommandLine(std::size(arguments), arguments, out, err), 0) << flag;
        EXPECT_THAT(err.str(), HasSubstr(culprit));
    }
}

// A stored number that the game would read as another value, a score that is no number, or a value
// given as the wrong kind, is refused with its reason; the ends of each range are taken, as is a key of
// which the game knows no range.
TEST(PlaytestTest, SettingsOutsideWhatTheGameTakesAreRefused)
{
    // For text scores the limit is that of an unsigned 64-bit number: 18446744073709551615 is
    // taken, and one more is refused. The last row has a key with no known range, so even -9
    // passes.
    const struct {
        const char* flag;
        const char* refusal; // none for a value that is taken
    } cases[] = {
        {"--set=DIFFICULT=3", "DIFFICULT must be -1 to 2, not 3"},
        {"--set=DIFFICULT=-2", "DIFFICULT must be -1 to 2, not -2"},
        {"--set=GAMEMODE=6", "GAMEMODE must be 0 to 5"},
        {"--set=HEROINDEX=2", "HEROINDEX must be 0 to 1"},
        {"--set=STAGENUM=5", "STAGENUM must be 0 to 4"},
        {"--set=LANGUAGE_STATE=4", "LANGUAGE_STATE must be 0 to 3"},
        {"--set=LIFECOUNT=7", "LIFECOUNT must be 0 to 6"},
        {"--set=COOPBOMBCOUNT=-1", "COOPBOMBCOUNT must be 0 to 6"},
        {"--set=LIFETYPEMODE=2", "LIFETYPEMODE must be 0 to 1"},
        {"--set=BOSSFIGHT=2", "BOSSFIGHT must be 0 to 1"},
        {"--set=SCOREITEMCOUNT=-1", "SCOREITEMCOUNT must be 0 or more"},
        {"--set=3_RANK=-1", "3_RANK must be 0 or more"},
        {"--set=SCORE=5", "SCORE is kept as text: give it with --set-text"},
        {"--set-text=DIFFICULT=2", "DIFFICULT is kept as a number: give it with --set"},
        {"--set-text=HIGHSCORE=12x", "HIGHSCORE must be a whole number"},
        {"--set-text=4_SCORE=-5", "4_SCORE must be a whole number"},
        {"--set-text=SCORE=18446744073709551616", "SCORE must be a whole number"},
        {"--set=DIFFICULT=-1", nullptr},
        {"--set=DIFFICULT=2", nullptr},
        {"--set=GAMEMODE=5", nullptr},
        {"--set=STAGENUM=4", nullptr},
        {"--set=BOMBCOUNT=6", nullptr},
        {"--set=LANGUAGE_STATE=3", nullptr},
        {"--set-text=SCORE=18446744073709551615", nullptr},
        {"--set=NORMAL_SCORE_INFO_SET_RANK_0=-9", nullptr},
    };
    for (const auto& [flag, refusal] : cases) {
        const char* arguments[] = {"playtest", "--frames=1", flag};
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCommandLine(std::size(arguments), arguments, out, err);
        // A null refusal means that the flag must be accepted; the error text is then added to the
        // failure message to show why it was not.
        if (refusal) {
            EXPECT_NE(status, 0) << flag;
            EXPECT_THAT(err.str(), HasSubstr(refusal)) << flag;
        } else {
            EXPECT_EQ(status, 0) << flag << ": " << err.str();
        }
    }
}

// The width and height of a PNG file, from its header.
std::pair<int, int> SizeOfPng(const std::string& path)
{
    const std::string bytes = ReadFile(path);
    // Reads four bytes with the highest first, so 0, 0, 4, 0 gives 1024. The cast matters because
    // a plain char may be signed, and a byte above 127 would then be subtracted. A file that is
    // too short makes at() throw.
    const auto at = [&](std::size_t offset) {
        int value = 0;
        for (std::size_t i = offset; i < offset + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes.at(i));
        return value;
    };
    // In a PNG the 8-byte signature and the first chunk's length and type fill 16 bytes; the width
    // comes next and the height four bytes later.
    return {at(16), at(20)};
}

TEST(PlaytestDrawTest, ShotsHaveTheSizeAskedFor)
{
    const TemporaryFolder folder;
    // Width and height differ, so a picture with the two swapped would fail the check below.
    const Report report =
        RunMiniature({.shots = {{2, folder.PathOf("small.png")}}, .drawWidth = 120, .drawHeight = 100});
    EXPECT_THAT(report.errors, ElementsAre());
    EXPECT_EQ(SizeOfPng(folder.PathOf("small.png")), std::make_pair(120, 100));
}

} // namespace
} // namespace lf::playtest
