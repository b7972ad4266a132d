/*
 * Steps a small hand-built world frame by frame and checks which clip a skeleton shows, where it
 * is drawn and which notices it sends, then tests key easing and bone placement directly. The
 * fixture's one-bone rig has two clips: one moves nothing but has cues, the other slides the bone
 * along x. Expectations count frames of a sixtieth of a second, so a clip of 0.5 seconds ends 30
 * frames after it starts. The last two tests need no world: one samples a clip at chosen times,
 * the other places the bones of a real drawing.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/Rig.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ScenePainter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SkeletonAnimation::Repeat;
using enum RigClip::Property;
using enum RigClip::Easing;

class SkeletonAnimationTest : public testing::Test {
protected:
    // Completed clips and reached cues go to the same handler, so the notices also show the order
    // in which the two kinds arrive. An entry reads like "15 middle": the frame, then the name of
    // the cue or clip.
    SkeletonAnimationTest()
    {
        camera.transform.SetPosition({0, 0, -10});
        const auto note = [this](std::string_view name) {
            notices.push_back(fmt::format("{} {}", Time::Frame(), name));
        };
        puppet.completed.Subscribe(puppet, note);
        puppet.eventReached.Subscribe(puppet, note);
    }

    void Step(int frames)
    {
        while (frames-- > 0)
            world.Step();
    }

    // Takes the first painted vertex back from the screen to the world. The speck is so small that
    // any of its corners lies within the tests' tolerance of 0.02 around the bone; at() throws if
    // nothing was painted.
    float DrawnX() { return camera.ScreenToWorldPoint(ScenePainter().Paint(1).vertices.at(0).position).x; }

    // The order of the members matters: the picture points to the texture, the rig to the picture
    // and the puppet to the rig, and the world must exist before objects are made in it.
    const Texture texture{.width = 1, .height = 1};
    const Picture speck{.texture = &texture, .bounds = Rect::Centred({0.01f, 0.01f})};
    const Rig rig{
        "test",
        {{.name = "body", .picture = &speck}},
        {{.name = "idle", .length = 0.5f, .cues = {{0, "first"}, {0.25f, "middle"}}},
         {.name = "dash", .length = 1, .channels = {{0, X, RigClip::Keys{{0, 0, Linear}, {1, 2}}}}}}};
    World world;
    Camera& camera = NewObject("Camera").AddComponent<Camera>();
    SkeletonAnimation& puppet = NewObject("Puppet").AddComponent<SkeletonAnimation>(&rig);
    std::vector<std::string> notices;
};

// After 31 frames the second loop is one frame old. At 60 times the speed the next frame covers a
// whole second, so it passes the middle, the end and the start twice each, and none of these may
// be skipped or merged.
TEST_F(SkeletonAnimationTest, TellsOfEventsAndEndsOnEveryLoop)
{
    puppet.Play("idle");
    Step(31);
    puppet.timeScale = 60; // two loops in a frame
    Step(1);
    EXPECT_THAT(notices, ElementsAre("1 first", "15 middle", "30 idle", "30 first", "32 middle", "32 idle",
                                     "32 first", "32 middle", "32 idle", "32 first"));
}

// The dash ends at x = 2 in frame 60 and must still be there in frame 200. The idle clip leaves x
// at 0, so halfway through the fade of 30 frames the bone is drawn at 1.
TEST_F(SkeletonAnimationTest, AClipPlayedOnceHoldsItsLastPoseAndFadesIntoTheNext)
{
    puppet.fadeSeconds = 0.5f;
    puppet.Play("dash", Once);
    Step(200);
    EXPECT_THAT(notices, ElementsAre("60 dash"));
    EXPECT_NEAR(DrawnX(), 2, 0.02);

    puppet.Play("idle");
    Step(15);
    EXPECT_NEAR(DrawnX(), 1, 0.02);
    Step(15);
    EXPECT_NEAR(DrawnX(), 0, 0.02);
}

// The handler starts the dash while the end of the idle clip is being told. It replaces the queued
// idle clip, whose "first" would otherwise be noted in frame 30, and then restarts itself every 60
// frames.
TEST_F(SkeletonAnimationTest, AHandlerMayChangeTheClip)
{
    puppet.completed.Subscribe(puppet, [&](std::string_view) { puppet.Play("dash", Once); });
    puppet.Play("idle");
    puppet.Queue("idle");
    Step(150);
    EXPECT_THAT(notices, ElementsAre("1 first", "15 middle", "30 idle", "90 dash", "150 dash"));
}

// The delay of 2 seconds counts from the call in frame 10, so idle starts in frame 130. The dash
// has no delay and waits for idle to finish its 30 frames, even though that clip loops.
TEST_F(SkeletonAnimationTest, QueuedClipsWaitForTheirDelayOrTheEndOfTheLastOne)
{
    Step(10);
    puppet.Queue("idle", Loop, 2);
    puppet.Queue("dash");
    for (const auto& [frames, clip] : {std::pair{119, ""}, {1, "idle"}, {29, "idle"}, {1, "dash"}}) {
        Step(frames);
        EXPECT_EQ(puppet.ClipName(), clip) << "in frame " << Time::Frame();
    }
}

// An unknown clip name leaves the current clip playing, and a component without its rig must still
// survive a step of the world.
TEST_F(SkeletonAnimationTest, WhatIsMissingIsNamedAndHarmless)
{
    std::vector<std::string> errors;
    const Log::Listener listener([&](Log::Level, std::string_view line) { errors.emplace_back(line); });
    puppet.Play("idle");
    puppet.Play("dance");
    NewObject("Nobody").AddComponent<SkeletonAnimation>("no/rig", "idle");
    EXPECT_EQ(FindPicture("no/picture"), nullptr);
    Step(1);

    EXPECT_NEAR(DrawnX(), 0, 0.02);
    EXPECT_EQ(puppet.ClipName(), "idle");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("dance"), HasSubstr("art/no/rig.rig.json"),
                                    HasSubstr("art/no/picture.svg")));
}

TEST(RigClip, KeysEaseRunStraightOrHold)
{
    // A key's easing governs the stretch that begins at it. By default it is smooth: a quarter of
    // the way gives 3/16 - 2/64 = 0.15625, and 32 times that is 5. Linear falls from 32 to 24 in
    // the same share, and Hold stays at 0 until the next key. Before the first key and after the
    // last, their values stand.
    const RigClip clip{.length = 5,
                       .channels = {{0, Y, RigClip::Keys{{1, 0}, {2, 32, Linear}, {3, 0, Hold}, {4, 8}}}}};
    for (const auto& [time, y] : {std::pair{0.f, 0}, {1.25f, 5}, {2.25f, 24}, {3.9f, 0}, {4, 8}, {5, 8}}) {
        BonePose pose[1];
        clip.Apply(time, pose);
        EXPECT_FLOAT_EQ(pose[0].offset.y, y) << "at " << time;
    }
}

// The whole way from the drawing: the bat's wings are one piece, mirrored, and hang from a later bone.
TEST(Rig, MirroredBonesMoveSymmetricallyWithTheirParent)
{
    const Rig* bat = FindRig("enemies/bat");
    ASSERT_NE(bat, nullptr);
    // A missing name gives the number of bones, for which pose.at() throws below.
    const auto indexOf = [&](std::string_view name) {
        return std::ranges::find(bat->Bones(), name, &Rig::Bone::name) - bat->Bones().begin();
    };
    std::vector<BonePose> pose(bat->Bones().size());
    pose.at(indexOf("body")) = {.offset = {0, 5}, .alpha = 0.5f};
    pose.at(indexOf("wing_r")).turn = pose.at(indexOf("wing_l")).turn = 90;
    std::vector<Rig::Placement> placed(pose.size());
    bat->Place(pose, placed);

    // A quarter turn points the wing's x axis upwards, so the point one unit along it lies near 5
    // + 1 = 6, with the 5 coming from the body. The mirrored wing gets the same turn yet must end
    // at the opposite x.
    const Vec3 right = placed[indexOf("wing_r")].frame.Point({1, 0, 0});
    const Vec3 left = placed[indexOf("wing_l")].frame.Point({1, 0, 0});
    EXPECT_NEAR(right.y, 6, 0.2);
    EXPECT_GT(right.x, 0);
    EXPECT_NEAR(left.x, -right.x, 1e-5);
    EXPECT_NEAR(left.y, right.y, 1e-5);
    EXPECT_EQ(placed[indexOf("wing_l")].alpha, 0.5f);
}

} // namespace
} // namespace lf
