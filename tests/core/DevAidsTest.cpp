/*
 * The development helpers are run mostly inside the "DevTest" scene: a spawner fed by a timed
 * list, a dump of stored waves, a marker placed from a screen point and a sliding backdrop.
 * Results are read from the objects' names and positions and from the log, as several helpers
 * report only there. Objects are looked up after the scene has loaded, and anything a helper reads
 * from the store has to be written before that.
 */
#include "core/legacy/EventTracker.h"
#include "core/legacy/TestBack.h"
#include "core/legacy/TestingUI.h"
#include "core/tween/DirectionObject.h"
#include "engine/data/Files.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/World.h"
#include "stage/legacy/StageContainer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

class DevAidsTest : public EngineTest {
protected:
    static int Dolls()
    {
        return static_cast<int>(
            std::ranges::count(World::Current().Objects(), std::string_view("Doll"),
                               [](const auto& object) { return std::string_view(object->name); }));
    }
};

TEST_F(DevAidsTest, TheTimedListSpawnsEverythingWhoseSecondHasCome)
{
    world.LoadSceneNow("DevTest");
    RunFrames();
    const Ref<EventTracker> tracker = Find<EventTracker>("EventTracker");
    ASSERT_EQ(tracker->Events().size(), 7);
    EXPECT_EQ(tracker->Events()[3].position, Vec2(-3.5f, 1.5f)) << "numbers may come as text";
    // The type keeps the quotation marks it has in the JSON text, so a comparison with plain doll
    // would fail.
    EXPECT_EQ(tracker->Events()[0].type, "\"doll\"");

    // The wait ends in the first frame that has a doll, so a tracker spawning one event a frame
    // would show 1 here, not 2.
    RunUntil([] { return Dolls() > 0; });
    EXPECT_EQ(Dolls(), 2) << "both of the first second, in one frame";
    // NextEvent counts the events already used up, and 7, the size of the list, means that none is
    // left.
    RunUntil([&] { return tracker->NextEvent() == 7; });
    EXPECT_EQ(Dolls(), 7);

    EXPECT_FALSE(tracker->create("Credits"));
    EXPECT_FALSE(tracker->create("StageData/none"));
    // A failed create must leave the list read earlier untouched.
    EXPECT_EQ(tracker->Events().size(), 7);
}

TEST_F(DevAidsTest, AnEventThatCannotBeReadIsLeftOutAloneAndABadItemWithAllItsEvents)
{
    auto& tracker = NewObject("EventTracker").AddComponent<EventTracker>();
    ASSERT_TRUE(tracker.read(R"([
        {"time": 1, "list": [{"type": "doll", "x": "left", "y": 4}, {"type": "doll", "x": 2, "y": 4},
                             {"type": "doll", "x": 3}]},
        {"time": "soon", "list": [{"type": "doll", "x": 0, "y": 3}]},
        {"time": 2, "list": [{"type": "doll", "x": -1, "y": 0}]}
    ])",
                             "events"));
    // Two of five events survive. In the first item "left" is no number and the third event has no
    // y, which leaves (2, 4); the time "soon" costs the second item its valid event as well.
    EXPECT_THAT(tracker.Events(), testing::ElementsAre(testing::Field(&EventData::position, Vec2(2, 4)),
                                                       testing::Field(&EventData::position, Vec2(-1, 0))));
    EXPECT_TRUE(WasLogged("an event of \"events\" is left out"));
    EXPECT_TRUE(WasLogged("an item of \"events\" is left out"));
}

TEST_F(DevAidsTest, TheOlderWaveListOfTheStoreIsShownOnce)
{
    const StageContainer list{{{"0", 3, 14, 0, 25}, {"0", 0, 2, 0, 0}}};
    WriteFileAtomically(engine.storeFolder.PathOf("stage.xml"), list.ToXml());
    world.LoadSceneNow("DevTest");
    RunFrames(60);
    EXPECT_FALSE(WasLogged("bb"));
    RunFrames(2);
    EXPECT_TRUE(WasLogged("cc"));
    EXPECT_TRUE(WasLogged("0 3 14"));
    EXPECT_TRUE(WasLogged("0 0 2"));
}

TEST_F(DevAidsTest, AScreenPointMovesTheMarkerOnlyWhereItMeetsTheMovementPlane)
{
    world.LoadSceneNow("DevTest");
    RunFrames();
    const Ref<TestingUI> testing = Find<TestingUI>("TestingUI");
    GameObject& marker = *Find("MovementMarker");
    // The depth of 2 is there to show that a move changes x and y and keeps the marker's z.
    marker.transform.SetPosition({0, 0, 2});

    testing->UpdatePosition({480, 640});
    EXPECT_TRUE(WasLogged("corresponds to world pos"));
    EXPECT_NEAR(marker.transform.Position().x, 0, 1e-4f);
    EXPECT_NEAR(marker.transform.Position().y, 1, 1e-4f) << "the main camera looks from y 1";
    EXPECT_EQ(marker.transform.Position().z, 2);

    Find("HeroMovementPlane")->SetActive(false);
    // With the plane inactive the point is still logged, but it meets nothing, so the marker keeps
    // the y of 1 from the first call.
    testing->UpdatePosition({0, 0});
    EXPECT_TRUE(WasLogged("update pos: (0, 0)"));
    EXPECT_NEAR(marker.transform.Position().y, 1, 1e-4f);
}

TEST_F(DevAidsTest, TheBackdropSlidesSlowlyOnceAndThenForEverAtTheUsualPace)
{
    world.LoadSceneNow("DevTest");
    RunFrames();
    const Ref<DirectionObject> back = Find<DirectionObject>("TestBack");
    const int first = RunUntil([&] { return !back->IsMove(); });
    // One more frame lets the next slide begin; otherwise the following wait could end at once on
    // the slide just finished.
    RunFrames();
    EXPECT_EQ(Find("TestBack")->transform.Position(), Vec3(0, 1, 0)) << "back where it began";
    const int second = RunUntil([&] { return !back->IsMove(); });
    RunFrames();
    const int third = RunUntil([&] { return !back->IsMove(); });
    // The first slide runs at 0.6 of the usual pace and so takes 1 / 0.6 ≈ 1.67 times as long:
    // about 167 frames against 100. The tolerance covers counting in whole frames.
    EXPECT_NEAR(static_cast<float>(first) / static_cast<float>(second), 1 / 0.6f, 0.05f);
    EXPECT_NEAR(third, second, 1);
}

TEST_F(DevAidsTest, ABackdropWithNothingToSlideItSaysSoAndStays)
{
    world.LoadSceneNow("DevTest");
    GameObject& object = NewObject("BareBack", {1, 2, 0});
    // No DirectionObject is added beside it, so TestBack has to cope with the missing component on
    // every one of the three frames.
    object.AddComponent<TestBack>();
    RunFrames(3);
    EXPECT_TRUE(WasLogged("BareBack has no DirectionObject"));
    EXPECT_EQ(object.transform.Position(), Vec3(1, 2, 0));
}

TEST_F(DevAidsTest, TheCheatButtonNeverShows)
{
    world.LoadSceneNow("DevTest");
    RunFrames();
    EXPECT_FALSE(Find("CheatButton"));
}

} // namespace
} // namespace lf
