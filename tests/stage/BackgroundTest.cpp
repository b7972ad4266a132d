/*
 * Steps frames through stage scenery and checks it by reading transforms, materials and whether
 * named objects exist. Two tests build one object by hand from bare components. The others load a
 * play scene and switch scenery by passing numbered directions to its direction manager, so a
 * scene has to be loaded before a direction is given.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "stage/StageDirectionManager.h"
#include "stage/StageTest.h"
#include "stage/backgrounds/BackRoad.h"
#include "stage/backgrounds/StageBackManager.h"
#include "stage/backgrounds/TowerMover.h"

namespace lf {
namespace {

class BackgroundTest : public StageTest {
protected:
    static void Direct(int index) { Find<StageDirectionManager>("StageDirection")->StartDirection(index); }
};

TEST_F(BackgroundTest, APauseHoldsALayersRollButNotItsFadeOrRamp)
{
    GameObject& layer = NewObject("Layer");
    const Material& material = layer.AddComponent<SpriteRenderer>().material;
    auto& road = layer.AddComponent<BackRoad>();
    road.speed = 0.5f;
    RunFrames(150);
    EXPECT_NEAR(material.offset.y, 0.25f, 0.01);

    road.StartAlpha(false, 0.25f);
    road.SetSpeed(1, 0.25f);
    road.SetRot(0, 10, 3);
    RunPaused(20);
    EXPECT_NEAR(material.offset.y, 0.25f, 0.01);
    EXPECT_EQ(material.color.a, 0);
    // SetSpeed was given 1, yet exactly 1.25 is expected, which is the starting 0.5 plus three
    // times 0.25.
    EXPECT_EQ(road.speed, 1.25f);

    RunFrames(20);
    EXPECT_NEAR(layer.transform.WorldRotation().EulerAngles().x, 12, 0.01);
}

TEST_F(BackgroundTest, ATowerWandersAndKeepsItsProportions)
{
    GameObject& tower = NewObject("Tower", {-20, 1, 0});
    tower.AddComponent<SpriteRenderer>();
    tower.AddComponent<TowerMover>();
    RunFrames(900);
    EXPECT_EQ(tower.transform.Position().x, -20);
    RunFrames(1003);
    EXPECT_GE(tower.transform.Position().x, TowerMover::BACK_MOVE_POS_WIDTH_MIN - 0.05f);
    EXPECT_NEAR(tower.transform.LocalScale().y / tower.transform.LocalScale().x, 4, 0.01);
}

TEST_F(BackgroundTest, TheTownCoversTheViewForEverAndItsSetPiecesComeRound)
{
    LoadQuietField();
    EXPECT_FALSE(Find("Town"));
    Direct(StageDirectionManager::DIRECTION_STAGE1_DESCENT);
    RunFrames(500);
    const Transform& first = Find("Town")->FindChild("back0")->transform;
    const Transform& second = Find("Town")->FindChild("back1")->transform;
    const Transform& barge = Find("barge")->transform;
    const float height = 21.5f * first.LocalScale().y;

    int bargeTrips = 0;
    for (int frame = 0; frame < 4500; ++frame) {
        const float bargeY = barge.Position().y;
        RunFrames();
        // The comparison adds 1 for a frame in which the barge's y grew, so a single jump back up
        // counts as one trip.
        bargeTrips += barge.Position().y > bargeY;
        const float low = std::min(first.Position().y, second.Position().y);
        const float high = std::max(first.Position().y, second.Position().y);
        // With centres at most one height apart, the two pieces leave no gap between them. The
        // next two checks put the lower edge at or below -6 and the upper edge at or above 8, so
        // the pair spans that range on each frame.
        ASSERT_LE(high - low, height);
        ASSERT_LE(low - height / 2, -6);
        ASSERT_GE(high + height / 2, 8);
    }
    EXPECT_EQ(bargeTrips, 6);
}

TEST_F(BackgroundTest, ABossPutsAwayOnlyTheBackgroundThatItReplaces)
{
    for (const auto& [stage, name] :
         {std::pair{1, "BambooGorge"}, {2, "CavernSilk"}, {3, "BellRuins"}, {4, "EclipseSea"}}) {
        LoadPlay({{PrefKey::STAGENUM, stage}});
        RunFrames(2);
        // Stage 2 takes the two directions in the opposite order: 3 shows its background and 2
        // puts it away.
        Direct(stage == 2 ? 3 : 2);
        EXPECT_TRUE(Find(name)) << name;
        Direct(stage == 2 ? 2 : 3);
        EXPECT_FALSE(Find(name)) << name;
    }
}

TEST_F(BackgroundTest, BossRushHasNoneToPutAway)
{
    LoadPlay({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_BOSSRUSH}}, "bossRush");
    for (const int direction : {1, 2, 3})
        Direct(direction);
    RunFrames(2);
    EXPECT_FALSE(FindOfType<StageBackManager>());
}

} // namespace
} // namespace lf
