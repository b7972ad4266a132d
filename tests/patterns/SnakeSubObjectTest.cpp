// The snake's satellites: where they fly, when they fire and how they leave.

#include "patterns/snake/SnakeSubObject.h"
#include "bullets/BulletManager.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace lf {
namespace {

// Plays a scene frame by frame and checks the satellites from outside, by their positions and by
// the bullets the manager reports as fired in each frame. Each test makes its parts at the head
// with a role number, lets them fly to their stations, then watches them circle, pause or leave. A
// part that has left is recognised by its reference turning false.
constexpr Vec3 kHead{0, 6, 0};
constexpr Vec2 kCircleCentre{-0.8f, 4.5f};

class SnakeSubObjectTest : public PlayTest {
protected:
    SnakeSubObjectTest()
    {
        // The stages after the first build the pattern bullets, over the first frames of the scene.
        LoadEmptyField({{PrefKey::STAGENUM, 1}, {PrefKey::DIFFICULT, 1}});
        bullets = Find<BulletManager>("GameManager");
        // Waiting for the full count keeps the building of the bullets out of the frame counts
        // that the tests rely on.
        RunUntil([&] { return bullets->PatternBullets().Count() == BulletManager::kPatternBulletCount; });
    }

    // Made as a form makes it: given its role before its first frame.
    Ref<SnakeSubObject> Make(int role)
    {
        const Ref<SnakeSubObject> part = NewObject("SnakePart", kHead).AddComponent<SnakeSubObject>();
        part->SetSubObjectState(role);
        return part;
    }

    // Runs frames and counts what is fired in them.
    int Fired(int frames)
    {
        std::size_t count = 0;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // The query covers a single frame, so it is asked after every step; asking once after
            // the loop would count the last frame alone.
            count += bullets->PatternBulletsFiredIn(Time::Frame()).size();
        }
        return static_cast<int>(count);
    }

    static float Radius(const SnakeSubObject& part)
    {
        return Length(Vec2(part.transform.Position()) - kCircleCentre);
    }

    static void Pause() { Broadcast(Message::OnPauseGame); }
    static void Resume() { Broadcast(Message::OnResumeGame); }

    Ref<BulletManager> bullets;
};

TEST_F(SnakeSubObjectTest, TheFirstPairFlyToTheirStationsAndCircleTheHeadCounterClockwise)
{
    const Ref<SnakeSubObject> left = Make(1);
    const Ref<SnakeSubObject> right = Make(2);
    EXPECT_EQ(Fired(95), 0) << "on the way";
    // Stops on the very frame of the ten-bullet volley, so the 60 frames below are measured from
    // that shot.
    RunUntil([&] { return bullets->PatternBulletsFiredIn(Time::Frame()).size() == 10; }, 20);

    // Each radius follows from the part's own station: -3.91 + 0.8 = -3.11 across and 4.3 - 4.5 =
    // -0.2 down give about 3.12, so the two circles differ in size.
    const float leftRadius = Length(Vec2{-3.91f - kCircleCentre.x, 4.3f - kCircleCentre.y});
    const float rightRadius = Length(Vec2{1.471f - kCircleCentre.x, 4.3f - kCircleCentre.y});
    EXPECT_NEAR(leftRadius, 3.12f, 0.01f);
    EXPECT_NEAR(rightRadius, 2.28f, 0.01f);
    const Vec3 rightBefore = right->transform.Position();
    RunFrames(60);
    EXPECT_NEAR(Radius(*left), leftRadius, 1e-3f);
    EXPECT_NEAR(Radius(*right), rightRadius, 1e-3f);
    EXPECT_GT(right->transform.Position().y, rightBefore.y) << "from below the centre's right it rises";
    EXPECT_EQ(right->transform.Position().z, 0);
}

TEST_F(SnakeSubObjectTest, OneSentAwayOnItsWayReachesItsStationLeavesByTheTopAndNeverFires)
{
    const Ref<SnakeSubObject> part = Make(3);
    RunFrames(50);
    part->OutScreen();
    float nearest = 100;
    float highest = 0;
    int fired = 0;
    RunUntil([&] {
        // Counted before the check for a vanished part, so that shots in its last frame are
        // included.
        fired += static_cast<int>(bullets->PatternBulletsFiredIn(Time::Frame()).size());
        if (!part)
            return true;
        const Vec3 at = part->transform.Position();
        // The station is only passed on the way out, so the closest approach is kept rather than a
        // final position.
        nearest = std::min(nearest, Length(Vec2(at) - Vec2{-3.75f, 5.02f}));
        highest = std::max(highest, at.y);
        return false;
    });
    EXPECT_EQ(fired, 0);
    EXPECT_LT(nearest, 1e-3f) << "it first ends the move to its station";
    EXPECT_NEAR(highest, 8, 1e-3f);
}

TEST_F(SnakeSubObjectTest, OneSentAwayDuringAPauseLeavesWhenTheGameResumes)
{
    const Ref<SnakeSubObject> part = Make(5);
    RunFrames(150);
    EXPECT_GT(Fired(10), 0) << "at its station it fires its swords";
    Pause();
    part->OutScreen();
    const Vec3 station = part->transform.Position();
    EXPECT_EQ(Fired(200), 0);
    EXPECT_EQ(part->transform.Position(), station);
    Resume();
    // Ten frames gave shots before the pause; none now shows that the order given while paused
    // also ended the firing.
    EXPECT_EQ(Fired(10), 0);
    EXPECT_GT(part->transform.Position().y, station.y);
    RunUntil([&] { return !part; }, 110);
}

TEST_F(SnakeSubObjectTest, ASecondSendingAwayHoldsItUntilItsOwnMoveIsOver)
{
    const Ref<SnakeSubObject> part = Make(4);
    RunFrames(150);
    part->OutScreen();
    RunFrames(20);
    // Comes 20 frames into the first departure, while the part is still on its way up.
    part->OutScreen();
    RunUntil([&] { return part->transform.Position().y >= 8 - 1e-3f; }, 100);
    RunFrames(20);
    EXPECT_TRUE(part) << "its second move, in place, takes 25 frames or more";
    RunUntil([&] { return !part; }, 110);
}

} // namespace
} // namespace lf
