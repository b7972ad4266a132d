#include "engine/base/AssetPath.h"
#include "engine/data/Files.h"
#include "engine/settings/StoreFolder.h"
#include "playtest/Playtest.h"
#include "stage/legacy/StageContainer.h"
#include "stage/waves/EnemyContainer.h"
#include "stage/waves/SEFieldContainer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;

// A resource of the game, read with no engine running.
std::string LoadTextOf(std::string_view name)
{
    return ReadFile(AssetPath(fmt::format("resources/{}.xml", name)));
}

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
    script += ClickAt(200, -204, 612); // the waves of stage 3
    script += ClickAt(210, -468, 566); // their first entry
    script += ClickAt(220, 380, 612);  // added again at the end
    script += ClickAt(230, -444, 566); // the second entry
    script += ClickAt(240, 0, 498);    // its count, from 6 to 4
    script += "243 tap Backspace\n246 type 4\n";
    script += ClickAt(250, 290, 612); // saved
    script += ClickAt(253, 0, 498);   // and the count typed over, not saved
    script += "256 type 7\n";
    script += ClickAt(260, -118, 612); // another stage's waves
    script += ClickAt(270, -204, 612); // and stage 3's again
    script += ClickAt(280, -444, 566); // the second entry, as it was stored
    script += ClickAt(290, 290, 612);  // saved once more, unchanged
    script += ClickAt(300, 200, 612);  // played from the start
    script += ClickAt(340, 400, 400);  // the doll of the catalogue
    script += ClickAt(345, -75, -370); // its hit points, from 18 to 321
    script += "348 tap Backspace\n351 tap Backspace\n354 type 321\n";
    script += ClickAt(360, 140, -326); // saved
    script += ClickAt(363, -75, -370); // and the hit points typed over, not saved
    script += "366 type 9\n";
    script += ClickAt(370, 400, 400);   // the doll again, from the stored catalogue
    script += ClickAt(380, 140, -326);  // saved once more, unchanged
    script += ClickAt(390, 240, -326);  // tried
    script += ClickAt(400, -290, -604); // the trees for the generated stage
    script += ClickAt(410, -40, -560);  // generated
    script += ClickAt(420, 130, -560);  // played
    script += ClickAt(430, -175, -560); // and one doll flown
    script += "440 type x\n";           // into nothing
    const StoreFolder store("");
    const playtest::Report report =
        playtest::Run({.scene = "EnemyTool", .storeFolder = store.Path(), .frames = 1000, .script = script});
    EXPECT_EQ(report.frames, 1000);
    EXPECT_THAT(report.errors, ElementsAre());
    EXPECT_EQ(report.IntSetting("LIFECOUNT"), 4) << "the waves tried never hit the ship";

    std::vector<SEFieldInfo> waves = SEFieldContainer::FromXml(LoadTextOf("Stage3Field")).SEFieldInfos;
    waves.push_back(waves[0]);
    waves[1].SpawnCount = 4;
    EXPECT_EQ(SEFieldContainer::FromXml(ReadFile(store.PathOf("Stage3Field.xml"))).SEFieldInfos, waves);
    std::vector<EnemyInfo> enemies = EnemyContainer::FromXml(LoadTextOf("Enemies")).EnemyInfos;
    enemies[0].EnemyHP = 321;
    EXPECT_EQ(EnemyContainer::FromXml(ReadFile(store.PathOf("Enemies.xml"))).EnemyInfos, enemies);
    EXPECT_NO_THROW(StageContainer::FromXml(ReadFile(store.PathOf("StageInfoXML/NewStage.xml"))));
}

TEST(ToolScenesTest, TheDevelopmentAidsRunForAThousandFrames)
{
    const playtest::Report report = playtest::Run({.scene = "DevTest", .frames = 1000});
    EXPECT_EQ(report.frames, 1000);
    EXPECT_THAT(report.errors, ElementsAre());
}

} // namespace
} // namespace lf
