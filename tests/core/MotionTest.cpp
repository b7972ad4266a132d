/*
 * Checks motion, fades, camera effects and sprite sheets by their values frame after frame, so it
 * pins frame counts and rounding as well as end results. MotionTest supplies a camera, a subject
 * and Trace, which steps a frame before each reading, and the fixtures derived from it add the
 * component under test. Started moves and fades keep running between calls, so the order of
 * starting, stopping and stepping decides the expected numbers.
 */
#include "core/Util.h"
#include "core/camera/CameraMover.h"
#include "core/camera/CameraShake.h"
#include "core/sprites/AniTexture.h"
#include "core/sprites/AnimatedSprite.h"
#include "core/sprites/AnimatedSprite2.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "core/tween/LabelFadeColor.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "player/legacy/HeroBulletPic.h"
#include "scenes/Stagecraft.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lf {

namespace {

using testing::ElementsAre;

auto AreNear(std::vector<float> expected)
{
    return testing::Pointwise(testing::FloatNear(1e-4f), expected);
}

class MotionTest : public EngineTest {
protected:
    // A value after each of the next frames.
    std::vector<float> Trace(int frames, const std::function<float()>& read)
    {
        std::vector<float> values;
        while (std::ssize(values) < frames) {
            RunFrames();
            values.push_back(read());
        }
        return values;
    }

    Camera& camera = AddMainCamera();
    GameObject& object = NewObject("Subject");
    const std::function<float()> objectX = [this] { return object.transform.Position().x; };
};

TEST(AngleTables, AnswerForAnyDirectionAndSpeedWithNoScene)
{
    const struct {
        int dir, speed;
        float x, y;
    } cases[] = {{90, 1, 0, 0.01f},   {90, 2, 0, 0.01f},   {0, 100, 0.5f, 0},
                 {0, 250, 0.5f, 0},   {45, 0, 0, 0},       {45, -3, 0, 0},
                 {-90, 20, 0, -0.1f}, {-360, 20, 0.1f, 0}, {900, 20, -0.1f, 0}};
    for (const auto& [dir, speed, x, y] : cases) {
        // A step is speed / 200 long, so 20 gives 0.1. Speed 1 is raised to 2 (0.01), 250 is
        // capped at 100 (0.5), and zero or less gives no step. Directions wrap into one turn: 900
        // acts as 180 and -90 as 270.
        const Vec3 step = Util::GetNextPos(dir, speed);
        EXPECT_THAT((std::vector{step.x, step.y}), AreNear({x, y})) << dir << " at " << speed;
    }
    EXPECT_EQ(Util::GetSinValue(-1), Util::GetSinValue(359));
}

TEST(AngleTables, TheBulletStepReadsTheNamedStepTables)
{
    const Util::Tables& tables = Util::AngleTables();
    for (int dir = 0; dir < Util::kFullTurn; ++dir) {
        // Starts at 2 because GetNextPos gives speed 1 the step of speed 2. The comparisons are
        // exact, so both sides must come from the same single-precision product.
        for (int speed = 2; speed <= Util::kMaxSpeed; ++speed) {
            const Vec3 step = Util::GetNextPos(dir, speed);
            const float length = static_cast<float>(speed) / 200;
            ASSERT_EQ(tables.cosPosArray[dir][speed - 1], length * tables.cosArray[dir]) << dir;
            ASSERT_EQ(tables.sinPosArray[dir][speed - 1], length * tables.sinArray[dir]) << dir;
            ASSERT_EQ(step.x, tables.cosPosArray[dir][speed - 1]) << dir << " at " << speed;
            ASSERT_EQ(step.y, tables.sinPosArray[dir][speed - 1]) << dir << " at " << speed;
        }
    }
}

TEST(AngleTables, DirectionBetweenPoints)
{
    // The results do not share one range: diagonals run from 45 to 315, yet straight down is -90,
    // and two equal points give 270.
    const float cases[][3] = {{1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315},
                              {0, 1, 90}, {0, -1, -90}, {0, 0, 270}};
    for (const auto& [x, y, dir] : cases)
        EXPECT_NEAR(Util::GetMoveDir(0, 0, x, y), dir, 1e-3) << x << ", " << y;
}

TEST_F(MotionTest, HeroDistanceIsOnlyMeasuredNearby)
{
    NewObject("Hero");
    NewObject("CoopHero", {3, 0, 0});
    Util& util = object.AddComponent<Util>();
    util.InitCoopMode();

    // The limit applies to each axis, not to the distance: 1.81 on x alone is too far, while 1.8
    // on both axes is measured as sqrt(3.24 + 3.24) = 2.546.
    EXPECT_EQ(util.GetHeroDistance(1.81f, 0), Util::kFar);
    EXPECT_NEAR(util.GetHeroDistance(1.8f, 1.8f), 2.546, 1e-3);
    // The flag measures to the second hero, at x = 3, so the distance is 1. The direction still
    // points to the first, at the origin.
    EXPECT_EQ(util.GetHeroDistance(2, 0, true), 1);
    EXPECT_EQ(util.GetHeroDir(2, 0), 180);
}

TEST_F(MotionTest, ABulletPictureDrawnUprightPointsAlongItsDirection)
{
    HeroBulletPic& picture = object.AddComponent<HeroBulletPic>();
    for (const auto& [dir, nose] :
         {std::pair{90.0f, Vec3(0, 1, 0)}, {180.0f, Vec3(-1, 0, 0)}, {0.0f, Vec3(1, 0, 0)}}) {
        picture.SetHeroBulletDir(dir);
        const Vec3 pointsTo = object.transform.WorldRotation() * Vec3(0, 1, 0);
        EXPECT_NEAR(pointsTo.x, nose.x, 1e-5f) << dir;
        EXPECT_NEAR(pointsTo.y, nose.y, 1e-5f) << dir;
    }
}

class TweenTest : public MotionTest {
protected:
    int FramesToArrive()
    {
        return RunUntil([this] { return !tween.IsMove(); });
    }

    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    DirectionObject& tween = object.AddComponent<DirectionObject>();
};

TEST_F(TweenTest, MovesTakeTheirSinglePrecisionFrameCounts)
{
    // The first frame shows progress 0, and a move lands when one more step would exceed 1. With
    // 1.0 that is frame two, as 0 + 1 does not exceed 1. Ten steps of 0.1f add up to slightly more
    // than 1, so frame ten lands; fifty of 0.02f do not exceed it, which costs a 51st frame.
    for (const auto& [speed, frames] : {std::pair{0.02f, 51}, {0.1f, 10}, {1.0f, 2}}) {
        tween.StartMove(Vec3(speed, 3, 0), speed);
        EXPECT_EQ(FramesToArrive(), frames);
        EXPECT_EQ(object.transform.Position(), Vec3(speed, 3, 0));
    }
    tween.StartMove(Vec3(), 0.07f, 0.0002f, false);
    EXPECT_EQ(FramesToArrive(), 464);
}

TEST_F(TweenTest, ASecondMoveRunsBesideTheFirst)
{
    tween.StartMove(Vec3(5, 0, 0), 0.1f);
    tween.StartMove(Vec3(10, 0, 0), 0.1f);
    // Both routines share one progress and one target. On the first frame one shows 0 and the
    // other 0.1, so x is 1. Then two steps pass per frame, until 0.9 plus 0.1f exceeds 1 and x
    // lands on 10.
    EXPECT_THAT(Trace(6, objectX), AreNear({1, 3, 5, 7, 10, 10}));
}

TEST_F(TweenTest, PauseHoldsMovesButNotFades)
{
    sprite.color.a = 0;
    Broadcast(Message::OnPauseGame);
    tween.StartMove(Vec3(10, 0, 0), 0.1f);
    tween.StartAlpha(true, 0.3f);
    // A fade-in is not clamped: 0.9 is still below 1, so one more step leaves 1.2.
    EXPECT_THAT(Trace(5, [&] { return sprite.color.a; }), AreNear({0.3f, 0.6f, 0.9f, 1.2f, 1.2f}));
    EXPECT_EQ(objectX(), 0);

    Broadcast(Message::OnResumeGame);
    EXPECT_THAT(Trace(2, objectX), AreNear({0, 1}));
    tween.StopMove();
    // A stopped move does not stay where it was: the next frame puts the object on the target.
    EXPECT_THAT(Trace(1, objectX), AreNear({10}));
}

TEST_F(TweenTest, ANoPauseMoveRunsThroughThePauseButNeedsAnActiveObject)
{
    Broadcast(Message::OnPauseGame);
    tween.StartMove(Vec3(10, 0, 0), 0.1f, false, true);
    EXPECT_THAT(Trace(3, objectX), AreNear({0, 1, 2}));

    // The stop needs a frame to land, so one runs before the object is switched off. An inactive
    // object then refuses the new move.
    tween.StopMove();
    RunFrames();
    object.SetActive(false);
    tween.StartMove(Vec3(-10, 0, 0), 0.5f, false, true);
    EXPECT_FALSE(tween.IsMove());
}

TEST_F(TweenTest, AFadeOutEndsSwitchedOff)
{
    tween.StartAlpha(false, 0.3f);
    RunFrames(4);
    EXPECT_EQ(sprite.color.a, 0);
    EXPECT_FALSE(sprite.IsEnabled());
    tween.StartAlpha(true, 1);
    EXPECT_TRUE(sprite.IsEnabled());
}

TEST_F(MotionTest, ALabelFadeStepsThroughThePauseAndEndsOnItsFloor)
{
    auto& label = object.AddComponent<Label>("灯", TextStyle{.size = 20});
    auto& fade = object.AddComponent<LabelFadeColor>();
    const auto alpha = [&] { return label.color.a; };
    label.color.a = 0;
    Broadcast(Message::OnPauseGame);
    fade.StartAlpha(true, 0.3f);
    EXPECT_THAT(Trace(5, alpha), AreNear({0.3f, 0.6f, 0.9f, 1.2f, 1.2f}));

    fade.StartAlpha(false, 0.5f, 1, 0.1f);
    EXPECT_THAT(Trace(4, alpha), AreNear({0.7f, 0.2f, 0.1f, 0.1f}));

    // Two fades at once both step the one alpha.
    fade.StartAlpha(true, 0.2f);
    fade.StartAlpha(true, 0.2f);
    // Each frame adds 0.2 twice. On the third, one fade goes from 0.9 to 1.1 and the other still
    // takes its step to 1.3.
    EXPECT_THAT(Trace(3, alpha), AreNear({0.5f, 0.9f, 1.3f}));
}

TEST_F(TweenTest, AMoveInThePlaneTakesTheDepthOfTheLastDepthMove)
{
    object.transform.SetPosition({0, 0, 4});
    // The target's z is ignored. Depth comes from a stored value, 0 until StartMoveZ sets it to 7,
    // so the object's own 4 is replaced too.
    tween.StartMove(Vec3(1, 1, 7), 1.0f);
    FramesToArrive();
    EXPECT_EQ(object.transform.Position().z, 0);

    tween.StartMoveZ({1, 1, 7}, 0.5f, false);
    FramesToArrive();
    tween.StartMove(Vec3(), 1.0f);
    FramesToArrive();
    EXPECT_EQ(object.transform.Position().z, 7);
}

TEST_F(TweenTest, AnExplicitStepLandsOnlyWhenTheNextStepWouldPassTheEnd)
{
    tween.StartMove(Vec3(10, 0, 0), 0.3f);
    RunFrames();
    // 0.5 + 0.3 stays within 1, so the move goes on. 0.8 + 0.3 passes it, so the object lands.
    tween.UpdateMovePos(0.5f);
    EXPECT_EQ(objectX(), 5);
    EXPECT_TRUE(tween.IsMove());

    tween.UpdateMovePos(0.8f);
    EXPECT_EQ(objectX(), 10);
    EXPECT_FALSE(tween.IsMove());
    // The running routine takes its last step from where the move began, at its own progress.
    EXPECT_THAT(Trace(2, objectX), AreNear({3, 3}));
}

TEST_F(MotionTest, TheMoverSlowsDownButNeverStallsAndRestartsFromZero)
{
    auto& mover = object.AddComponent<DirectionUtil>();
    RunFrames();
    mover.SetMover(0, 0, 100, 0, 0.05f, -0.01f);
    mover.StartMove(true);
    // The speed drops by 0.01 before each step, so the steps are 4, 3, 2 and 1. It is then held at
    // 0.01, and x keeps gaining 1 a frame.
    EXPECT_THAT(Trace(7, objectX), AreNear({0, 4, 7, 9, 10, 11, 12}));

    mover.SetMover(0, 0, 10, 0, 0.1f, 0);
    EXPECT_EQ(RunUntil([&] { return mover.IsMoveEnd(); }), 11);
    EXPECT_EQ(objectX(), 10);
}

TEST_F(MotionTest, TheMoverFadesItsMaterialAndSpinsUp)
{
    auto& sprite = object.AddComponent<SpriteRenderer>();
    auto& mover = object.AddComponent<DirectionUtil>();
    mover.pivot = object;
    sprite.material.color.a = 0.5f;
    RunFrames();

    mover.SetAlphaMode(false, 0.2f);
    mover.StartAlpha(true);
    mover.SetRotate(true, 1);
    EXPECT_THAT(Trace(3, [&] { return sprite.material.color.a; }), AreNear({0.3f, 0.1f, 0}));
    EXPECT_FALSE(sprite.IsEnabled());
    // The spin grows by one degree a frame: 1 + 2 + 3 = 6.
    EXPECT_NEAR(object.transform.LocalRotation().EulerAngles().z, 6, 1e-3);
}

class CameraEffectsTest : public MotionTest {
protected:
    Vec3 Offset() const { return camera.transform.Position() - home; }

    const Vec3 home = camera.transform.Position();
    CameraShake& effects = object.AddComponent<CameraShake>();
};

TEST_F(CameraEffectsTest, AShortShakeSwingsBothWaysAndRefusesASecond)
{
    effects.ShakeOn(CameraEffects::kShakeHorizontal);
    effects.ShakeOn(CameraEffects::kShakeLong);
    EXPECT_THAT(Trace(8, [&] { return Offset().x; }), AreNear({0, 0.05f, 0.1f, 0, -0.1f, -0.05f, 0, 0}));
    EXPECT_EQ(Offset(), Vec3());
}

TEST_F(CameraEffectsTest, ALongShakeRunsUntilSwitchedOff)
{
    const auto y = [&] { return Offset().y; };
    effects.ShakeOn(CameraEffects::kShakeLong);
    EXPECT_THAT(Trace(9, y), AreNear({0, 0.025f, 0.05f, 0, -0.05f, 0, 0.05f, 0, -0.05f}));
    effects.ShakeOff();
    EXPECT_THAT(Trace(5, y), AreNear({0, 0, 0, 0, 0}));
}

TEST_F(CameraEffectsTest, ShakeOffNeverDisplacesTheCamera)
{
    effects.ShakeOff();
    EXPECT_EQ(Offset(), Vec3());

    effects.ShakeOn(CameraEffects::kShakeHorizontal);
    RunFrames(4);
    effects.ShakeOff();
    RunFrames(4);
    EXPECT_EQ(Offset(), Vec3());
}

TEST_F(CameraEffectsTest, AZoomTakes201UnpausedFrames)
{
    effects.StartZoom(0.005f, 0);
    Broadcast(Message::OnPauseGame);
    RunFrames(10);
    Broadcast(Message::OnResumeGame);
    // The ten paused frames do not count. 1 / 0.005 makes 200 steps, after which the camera is
    // still more than 0.01 away, and frame 201 brings it home.
    RunFrames(200);
    EXPECT_LT(camera.transform.Position().z, -0.01f);
    RunFrames();
    EXPECT_EQ(camera.transform.Position().z, 0);
}

TEST_F(CameraEffectsTest, OnlyTheMainCamerasShakeIsRefusedInACloseUp)
{
    const auto x = [&] { return Offset().x; };
    auto& mover = object.AddComponent<CameraMover>();
    mover.camera = camera;
    // The close-up leaves x alone, so x can show whether a shake runs. The shake is refused even
    // after the move has ended, while the camera stands close.
    effects.StartMoveCamera(0, {0, 2, -3}, 0.05f);
    EXPECT_EQ(RunUntil([&] { return !effects.IsCameraMove(); }), 20);

    effects.ShakeOn(0);
    EXPECT_THAT(Trace(2, x), AreNear({0, 0}));
    mover.ShakeOn(0);
    EXPECT_THAT(Trace(2, x), AreNear({0, 0.05f}));
}

class SpriteQuadTest : public MotionTest {
protected:
    // Its cells are a quarter of the picture wide and half of it high.
    template <class Quad>
    Quad& AddQuad()
    {
        // The object is off while the fields are set, so the quad wakes with its picture and size
        // in place and its mesh can be read at once.
        object.SetActive(false);
        Quad& quad = object.AddComponent<Quad>();
        quad.spriteMaterial.picture = &picture;
        quad.spriteSize = {128, 64};
        object.SetActive(true);
        return quad;
    }

    // Corner 1 is the top left, corner 2 the bottom right. v runs upwards, so the top row starts
    // at v = 1: in shownCell, u 0.25 with v 0.5 gives 1 + 4 = cell 5.
    const Vertex& Corner(int index) const
    {
        return object.GetComponent<MeshRenderer>()->mesh.vertices.at(index);
    }

    const Texture texture{.width = 512, .height = 128};
    const Picture picture{.texture = &texture, .region = {0, 0, 1, 1}};
    // Counting along the rows.
    const std::function<float()> shownCell = [this] { return Corner(1).uv.x * 4 + (1 - Corner(1).uv.y) * 8; };
};

TEST_F(SpriteQuadTest, AGaugeShrinksTowardsItsLeftEdge)
{
    auto& quad = AddQuad<Sprite_>();
    EXPECT_NEAR(Corner(2).position.x, 1.667, 1e-3);
    EXPECT_NEAR(Corner(2).position.y, -0.833, 1e-3);

    quad.SetSpriteSizeX(64);
    RunFrames();
    EXPECT_EQ(Corner(0).position.x, 0);
    EXPECT_NEAR(Corner(2).position.x, 0.833, 1e-3);
    EXPECT_EQ(Corner(2).uv, Vec2(0.125f, 0.5f));
}

// A digit is written again and again with the figure it has; a window that did change must still show at
// once.
TEST_F(SpriteQuadTest, ANewWindowShowsAtOnceWhateverPartOfItChanged)
{
    auto& quad = AddQuad<Sprite_>();
    quad.SetSpriteTopLeftX(128);
    EXPECT_EQ(Corner(1).uv, Vec2(0.25f, 1));
    quad.SetSpriteTopLeftX(128);
    EXPECT_EQ(Corner(1).uv, Vec2(0.25f, 1));
    // Written straight to the field, so the setter gets an unchanged x and must still notice y. 64
    // / 128 puts the top edge at v = 0.5.
    quad.spriteTopLeft.y = 64;
    quad.SetSpriteTopLeftX(128);
    EXPECT_EQ(Corner(1).uv, Vec2(0.25f, 0.5f));
    quad.spriteSize.x = 64;
    quad.SetSpriteTopLeftX(128);
    EXPECT_EQ(Corner(2).uv.x, 0.375f);
}

TEST_F(SpriteQuadTest, RowsPlayInTurnAtAClampedRate)
{
    auto& sheet = AddQuad<AnimatedSprite2>();
    sheet.fps = 500;
    sheet.fullAnim = true;
    sheet.enterFrame = 4;
    sheet.heightFrameMax = 2;
    sheet.StartAni();
    // The rate is capped at one cell per frame. The last cell of each row of four is left out, so
    // 3 and 7 do not appear.
    EXPECT_THAT(Trace(8, shownCell), ElementsAre(0, 1, 2, 4, 5, 6, 0, 1));

    sheet.fps = 0;
    EXPECT_THAT(Trace(3, shownCell), ElementsAre(1, 1, 1));
}

TEST_F(SpriteQuadTest, ASinglePlayEndsOnItsLastFrame)
{
    auto& sheet = AddQuad<AnimatedSprite>();
    sheet.fps = 30;
    sheet.totalFrames = 4;
    sheet.loop = false;
    // At 30 cells a second each cell takes two frames, but the first is held for five. The end is
    // reported one frame after the last cell's second.
    EXPECT_THAT(Trace(11, shownCell), ElementsAre(0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3));
    EXPECT_FALSE(sheet.IsEndAnimation());
    RunFrames();
    EXPECT_TRUE(sheet.IsEndAnimation());
}

TEST_F(MotionTest, TheLastMaterialOfACycleIsNeverShown)
{
    auto& sprite = object.AddComponent<SpriteRenderer>();
    auto& cycle = object.AddComponent<AniTexture>();
    cycle.materials = {{.progress = 0.1f}, {.progress = 0.2f}, {.progress = 0.3f}};
    cycle.isLoop = true;
    cycle.fps = 1;
    // The first frame still shows the renderer's own material, at 1. The last entry just closes
    // the cycle, so a list needs one more than it shows.
    EXPECT_THAT(Trace(5, [&] { return sprite.material.progress; }), AreNear({1, 0.1f, 0.2f, 0.1f, 0.2f}));
}

} // namespace

} // namespace lf
