// The scenery behind the bosses: how far each piece moves, and when it stops.

#include "bosses/backdrops/Stage1BossBack.h"
#include "bosses/backdrops/Stage4BossBack.h"
#include "bosses/backdrops/Stage5BossBack.h"
#include "bosses/backdrops/StageSpiderBossBack.h"
#include "bosses/rush/BossRushBackGround.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "scenes/bosses/BossObjects.h"
#include "stage/backgrounds/BackRoad.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using BossBackdropTest = EngineTest;

constexpr float kFrame = 1.0f / 60;

struct GateCase {
    float startY;
    int stepsTaken;
    bool isFloorShownAtOnce;
};

class GatekeeperGateTest : public EngineTest, public testing::WithParamInterface<GateCase> {};

// The gate rises 0.3 a second from where it stands. The floor comes up once the gate has passed −5.4,
// and the gate rests once it has passed −3.68, each test made before the frame's step.
TEST_P(GatekeeperGateTest, RisesFromWhereItStandsUntilItHasPassedItsRest)
{
    const GateCase& gate = GetParam();
    Stage1BossBack& back = AddStage1BossBack();
    back.transform.SetY(gate.startY);
    const Ref<SpriteRenderer> floor = back.FindChild<SpriteRenderer>("BackGround");
    RunFrames(1);
    back.StartBossBack();
    RunFrames(2);
    EXPECT_EQ(floor->material.color.a > 0, gate.isFloorShownAtOnce);

    RunFrames(600);
    EXPECT_NEAR(back.transform.Position().y, gate.startY + 0.3f * kFrame * float(gate.stepsTaken), 2e-3f);
    EXPECT_GT(floor->material.color.a, 0);
}

// A step is 0.005. From −6.001 the floor comes with the 121st and the gate rests after the 466th; a gate
// that stands at its rest or above still takes one step.
INSTANTIATE_TEST_SUITE_P(Heights, GatekeeperGateTest,
                         testing::Values(GateCase{-6.001f, 466, false}, GateCase{-5.301f, 326, true},
                                         GateCase{-3.68f, 1, true}, GateCase{-3, 1, true}));

TEST_F(BossBackdropTest, TheBlackSunSnapsBackForTheAwakenedSnakeAndDarkensOnce)
{
    GameObject& object = NewObject("BlackSun", {0, 3, 0});
    const Ref<SpriteRenderer> sprite = object.AddComponent<SpriteRenderer>();
    object.AddComponent<DirectionObject>();
    const Ref<Stage5BossBack> sun = object.AddComponent<Stage5BossBack>();
    RunFrames(1);
    sun->StartMoveBack();
    RunFrames(10);
    EXPECT_NEAR(object.transform.Position().y, 3 - 10 * 0.3f * kFrame, 1e-5f);
    EXPECT_EQ(sprite->color.r, 1);

    sun->SetAwakeBack();
    RunFrames(1);
    EXPECT_EQ(object.transform.Position(), Vec3(2, 1, 0)) << "the slide ends on its next frame";
    EXPECT_EQ(object.transform.LocalScale(), Vec3(0.72f, 0.72f, 0));
    RunFrames(65);
    EXPECT_EQ(sprite->color.r, 191.0f / 255);
    RunFrames(1);
    EXPECT_EQ(sprite->color.r, 190.0f / 255) << "from 255 down to 190 in 66 frames";
    RunFrames(100);
    EXPECT_EQ(sprite->color.r, 190.0f / 255);
    EXPECT_EQ(object.transform.Position(), Vec3(2, 1, 0));
}

struct RestCase {
    float startY;
    float restY;
};

class BelfryTest : public EngineTest, public testing::WithParamInterface<RestCase> {};

// The bell rises 0.2 a second until it stands at 4.69 or above.
TEST_P(BelfryTest, RisesUntilItsRest)
{
    GameObject& bell = NewObject("Bell", {0, GetParam().startY, 0});
    bell.AddComponent<Stage4BossBack>();
    RunFrames(200);
    EXPECT_NEAR(bell.transform.Position().y, GetParam().restY, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Heights, BelfryTest,
                         testing::Values(RestCase{4.69f, 4.69f}, RestCase{5, 5},
                                         RestCase{4.501f, 4.501f + 57 * 0.2f * kFrame}));

class LairTest : public EngineTest, public testing::WithParamInterface<RestCase> {};

// The lair climbs 0.004 a frame, whatever the frame time, while it is below 6.73.
TEST_P(LairTest, ClimbsByTheFrameUntilItsRest)
{
    GameObject& root = NewObject("Lair");
    StageSpiderBossBack& back = root.AddComponent<StageSpiderBossBack>();
    back.m_mainBackPos = root.AddChild("MainBack", {0, GetParam().startY, 0});
    back.m_subBack = root.AddChild("Threads").AddComponent<BackRoad>();
    back.m_subBack->SetActive(false);
    RunFrames(100);
    EXPECT_NEAR(back.m_mainBackPos->transform.Position().y, GetParam().restY, 1e-5f);
    EXPECT_FALSE(back.m_subBack->gameObject.IsActive());
    back.StartBackScroll();
    EXPECT_TRUE(back.m_subBack->gameObject.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Heights, LairTest,
                         testing::Values(RestCase{6.73f, 6.73f}, RestCase{7, 7},
                                         RestCase{6.72f, 6.72f + 3 * 0.004f}));

// A boss-rush piece is set onto its goal in the frame in which it gets there, still takes that frame's
// step, and never moves again.
TEST_F(BossBackdropTest, ABossRushPieceGlidesOnceAndStopsOneStepPastItsGoal)
{
    for (const bool isMoveUp : {true, false}) {
        GameObject& piece = NewObject("Piece", {0.5f, isMoveUp ? 0.005f : 1.995f, 3});
        BossRushBackGround& glide = piece.AddComponent<BossRushBackGround>();
        glide.m_goalPosY = 1;
        glide.m_isMoveUp = isMoveUp;
        glide.m_speed = 0.6f;
        RunFrames(300);
        const float pastGoal = isMoveUp ? 0.01f : -0.01f;
        EXPECT_NEAR(piece.transform.Position().y, 1 + pastGoal, 1e-5f) << isMoveUp;
        EXPECT_EQ(piece.transform.Position().x, 0.5f);
        EXPECT_EQ(piece.transform.Position().z, 0) << "it is set into the playing plane";
    }
}

} // namespace
} // namespace lf
