#include "engine/data/Files.h"
#include "playtest/Playtest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lf::playtest {
namespace {

using testing::ElementsAre;

// The logo, game start, arcade, normal, the first hero, and the tutorial skipped once it may be.
constexpr const char* kKeysIntoStageOne = "420 tap Return\n"
                                          "560 tap Return\n"
                                          "730 tap Return\n"
                                          "880 tap Return\n"
                                          "1150 tap Return\n"
                                          "1500 tap Escape\n";

// Places on the screen, from its top left corner.
struct Place {
    float x, y;
};
constexpr Place kAnywhere{0.5f, 0.5f};
constexpr Place kMiddleItem{0.503f, 0.745f};
constexpr Place kConfirm{0.5f, 0.929f};
constexpr Place kTutorialSkip{0.5f, 0.935f};
constexpr Place kPauseButton{0.955f, 0.969f};
constexpr Place kFirstPauseEntry{0.5f, 0.353f};
constexpr Place kLifeReward{0.5f, 0.636f};
constexpr Place kMusicOff{0.671f, 0.339f};
constexpr Place kSoundOff{0.671f, 0.532f};
constexpr Place kKorean{0.671f, 0.821f};
constexpr Place kBackArrow{0.081f, 0.061f};

std::string Touches(std::initializer_list<std::pair<int, Place>> taps)
{
    std::string script;
    for (const auto& [frame, place] : taps)
        script += fmt::format("{0} touch down 0 {2} {3}\n{1} touch up 0 {2} {3}\n", frame, frame + 3, place.x,
                              place.y);
    return script;
}

// A finger drawn left to right over the great mandala, which turns the main menu as the left key does.
std::string SwipeRight(int frame)
{
    return fmt::format("{0} touch down 0 0.3 0.3\n{1} touch move 0 0.45 0.3\n{2} touch move 0 0.6 0.3\n"
                       "{3} touch up 0 0.6 0.3\n",
                       frame, frame + 1, frame + 2, frame + 3);
}

struct Journey {
    const char* name;
    Options start;
    std::string keys;
    std::string touches;
    std::function<void(const Report&)> check;
};

// Every part of the front end can be gone through with keys alone, and again with fingers alone.
const Journey kJourneys[] = {
    {"into stage one",
     {.frames = 3000, .until = "gameScene"},
     kKeysIntoStageOne,
     Touches({{420, kAnywhere},
              {560, kMiddleItem},
              {730, kMiddleItem},
              {880, kMiddleItem},
              {1150, kConfirm},
              {1500, kTutorialSkip}}),
     [](const Report& report) {
         EXPECT_THAT(report.scenes, ElementsAre("title", "tutorial", "gameScene"));
         EXPECT_EQ(report.IntSetting("GAMEMODE"), 0);
         EXPECT_EQ(report.IntSetting("DIFFICULT"), 0);
         EXPECT_EQ(report.IntSetting("LIFECOUNT"), 4);
     }},
    // Hardcore's one life is soon lost; the pause before must have been left for that.
    {"pause, and continue after a game over",
     {.frames = 3000},
     "420 tap Return\n560 tap Return\n730 tap Left\n800 tap Return\n960 tap Return\n1250 tap Return\n"
     "1700 tap Escape\n1760 tap Escape\n2900 tap Return\n",
     Touches({{420, kAnywhere},
              {560, kMiddleItem},
              {800, kMiddleItem},
              {960, kMiddleItem},
              {1250, kConfirm},
              {1700, kPauseButton},
              {1760, kFirstPauseEntry},
              {2900, kFirstPauseEntry}}) +
         SwipeRight(730),
     [](const Report& report) {
         EXPECT_THAT(report.scenes, ElementsAre("title", "gameScene"));
         EXPECT_EQ(report.IntSetting("GAMEMODE"), 4);
         EXPECT_EQ(report.IntSetting("CONTINUESUSED"), 1);
     }},
    {"a reward",
     {.scene = "result", .ints = {{"LIFECOUNT", 2}, {"BOMBCOUNT", 1}}, .frames = 1200, .until = "gameScene"},
     "850 tap Down\n856 tap Return\n",
     Touches({{850, kLifeReward}}),
     [](const Report& report) {
         EXPECT_EQ(report.IntSetting("LIFECOUNT"), 4);
         EXPECT_EQ(report.IntSetting("BOMBCOUNT"), 1);
         EXPECT_EQ(report.IntSetting("STAGENUM"), 1);
     }},
    // Options is the entry after game start. Keys walk its rows; fingers press its marks.
    {"every option",
     {.frames = 1100},
     "420 tap Return\n600 tap Down\n660 tap Return\n"
     "800 tap Right\n830 tap Down\n860 tap Right\n890 tap Down\n920 tap Left\n950 tap Backspace\n",
     Touches({{420, kAnywhere},
              {700, kMiddleItem},
              {800, kMusicOff},
              {830, kSoundOff},
              {860, kKorean},
              {890, kBackArrow}}) +
         SwipeRight(600),
     [](const Report& report) {
         EXPECT_EQ(report.IntSetting("OPTION_BGM"), 1);
         EXPECT_EQ(report.IntSetting("OPTION_SFX"), 1);
         EXPECT_EQ(report.IntSetting("LANGUAGE_STATE"), 3) << "the one before English, or Korean";
     }},
};

TEST(TitleFlowTest, EveryJourneyCanBeMadeWithKeysAloneOrFingersAlone)
{
    for (const Journey& journey : kJourneys) {
        for (const std::string& script : {journey.keys, journey.touches}) {
            SCOPED_TRACE(fmt::format("{}, by {}", journey.name, &script == &journey.keys ? "keys" : "touch"));
            Options options = journey.start;
            options.script = script;
            const Report report = playtest::Run(options);
            EXPECT_EQ(report.errors.size(), 0u);
            journey.check(report);
        }
    }
}

TEST(TitleFlowTest, AnOptionChangedByKeysIsThereAfterARestart)
{
    const TemporaryFolder store;
    // Options is the entry after game start; it applies what it shows on leaving.
    const Report changed = playtest::Run({.storeFolder = store.Path(),
                                          .frames = 1100,
                                          .script = "420 tap Return\n600 tap Down\n660 tap Return\n"
                                                    "900 tap Right\n960 tap Backspace\n"});
    ASSERT_EQ(changed.IntSetting("OPTION_BGM"), 1);
    const Report reopened = playtest::Run({.storeFolder = store.Path(), .frames = 5});
    EXPECT_EQ(reopened.IntSetting("OPTION_BGM"), 1);
}

TEST(TitleFlowTest, ABestScoreIsThereAfterARestart)
{
    const TemporaryFolder store;
    const Report ended = playtest::Run({.scene = "result",
                                        .ints = {{"GAMEOVER", 1}},
                                        .texts = {{"SCORE", "12345"}},
                                        .storeFolder = store.Path(),
                                        .frames = 2000,
                                        .until = "title"});
    ASSERT_EQ(ended.TextSetting("0_SCORE"), "12345");
    // The title learns it again from the leaderboard, whatever the cache says.
    const Report reopened =
        playtest::Run({.texts = {{"0_SCORE", "0"}}, .storeFolder = store.Path(), .frames = 30});
    EXPECT_EQ(reopened.TextSetting("0_SCORE"), "12345");
}

} // namespace
} // namespace lf::playtest
