#include "engine/data/Files.h"
#include "playtest/Playtest.h"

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

TEST(TitleFlowTest, KeysAloneLeadFromTheLogoThroughTheTutorialIntoStageOne)
{
    const Report report = playtest::Run({.frames = 3000, .until = "gameScene", .script = kKeysIntoStageOne});
    EXPECT_THAT(report.scenes, ElementsAre("title", "tutorial", "gameScene"));
    EXPECT_EQ(report.errors.size(), 0u);
    EXPECT_EQ(report.IntSetting("GAMEMODE"), 0);
    EXPECT_EQ(report.IntSetting("DIFFICULT"), 0);
    EXPECT_EQ(report.IntSetting("LIFECOUNT"), 4);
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

} // namespace
} // namespace lf::playtest
