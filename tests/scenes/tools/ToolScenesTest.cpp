#include "playtest/Playtest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;

// A click on a point of the tool's canvas: 960 by 1280 from the middle, y up.
std::string ClickAt(int frame, float x, float y)
{
    const float across = (x + 480) / 960;
    const float down = (640 - y) / 1280;
    return fmt::format("{0} touch down 0 {2} {3}\n{1} touch up 0 {2} {3}\n", frame, frame + 1, across, down);
}

TEST(ToolScenesTest, TheDesignersScreenTakesEveryToolForAThousandFrames)
{
    std::string script;
    script += ClickAt(200, -204, 612);  // the waves of stage 3
    script += ClickAt(210, -468, 566);  // their first entry
    script += ClickAt(220, 380, 612);   // added again at the end
    script += ClickAt(230, 200, 612);   // played from the start
    script += ClickAt(300, 400, 400);   // the first enemy of the catalogue
    script += ClickAt(310, 140, -326);  // saved
    script += ClickAt(320, 240, -326);  // tried
    script += ClickAt(400, -290, -604); // the trees for the generated stage
    script += ClickAt(410, -40, -560);  // generated
    script += ClickAt(420, 130, -560);  // played
    script += ClickAt(430, -175, -560); // and one doll flown
    script += "440 type x\n";           // into nothing
    const playtest::Report report = playtest::Run({.scene = "EnemyTool", .frames = 1000, .script = script});
    EXPECT_EQ(report.frames, 1000);
    EXPECT_THAT(report.errors, ElementsAre());
}

TEST(ToolScenesTest, TheDevelopmentAidsRunForAThousandFrames)
{
    const playtest::Report report = playtest::Run({.scene = "DevTest", .frames = 1000});
    EXPECT_EQ(report.frames, 1000);
    EXPECT_THAT(report.errors, ElementsAre());
}

} // namespace
} // namespace lf
