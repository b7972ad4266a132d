/*
 * Checks the scene world by comparing what happened with exact lists of lines. Probe components
 * write the calls and routine steps they get into one diary, and actions hung on those lines let a
 * test hide, destroy or add objects in the middle of a pass. The fixture steps the world frame by
 * frame and hands the diary out, so that order and absence both count. Logged errors are gathered
 * as well, and a test that leaves one behind fails.
 */
#include "engine/scene/World.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <map>

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes each call that it gets into a diary, then does whatever the test has set for it.
class Probe final : public Component {
public:
    explicit Probe(Lines& diary) : m_diary(diary) {}

    // Keyed by the text that Note gets, without the object's name, such as "Update" or "tick".
    std::map<std::string, std::function<void()>> on;

    // The label is taken by value because the coroutine outlives the call that made it. The first
    // step runs as soon as the routine is started, so Tick("tick", 2) writes one line at once, one
    // in the next pass, and ends when resumed a third time.
    Routine Tick(std::string label, int steps = 1000)
    {
        for (int step = 0; step < steps; ++step) {
            Note(label);
            co_await NextFrame();
        }
    }

    // The line is written before its action runs, so whatever the action causes stands below it in
    // the diary.
    void Note(const std::string& what)
    {
        m_diary.push_back(gameObject.name + "." + what);
        if (on.contains(what))
            on[what]();
    }

private:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnMessage(std::string_view message) override { Note(std::string(message)); }
    void OnTriggerEnter(GameObject& other) override { Note("Touched " + other.name); }

    Lines& m_diary;
};

class WorldTest : public testing::Test {
protected:
    Probe& Add(GameObject& object) { return object.AddComponent<Probe>(m_diary); }
    Probe& Add(std::string name) { return Add(NewObject(std::move(name))); }

    // The diary since the last look, or only its lines that contain `filter`.
    Lines Diary(std::string_view filter = "")
    {
        // An empty filter is found in every line and drops nothing. Lines that do not match are
        // lost, not kept for the next look.
        std::erase_if(m_diary, [&](const std::string& line) { return line.find(filter) == line.npos; });
        return std::exchange(m_diary, {});
    }

    Lines Frame(std::string_view filter = "")
    {
        m_diary.clear();
        world.Step();
        return Diary(filter);
    }

    // A test that provokes errors on purpose has to empty the list before it ends.
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    Lines m_diary;
    Lines errors;
    Log::Listener m_listener{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            errors.emplace_back(line);
    }};
    // Declared last and therefore destroyed first, while the diary that the probes refer to still
    // exists.
    World world;
};

// Callbacks go by the order in which the objects were made, routines by the order in which they
// were started, hence b ticks before a. A destroyed object still gets its whole frame.
TEST_F(WorldTest, FrameRunsStartsUpdatesRoutinesLateUpdatesAndDestroysInThatOrder)
{
    Probe& a = Add("a");
    Probe& b = Add("b");
    b.StartRoutine(b.Tick("tick"));
    a.StartRoutine(a.Tick("tick"));
    Destroy(b.gameObject);
    EXPECT_THAT(Diary(), ElementsAre("a.Awake", "b.Awake", "b.tick", "a.tick"));
    EXPECT_THAT(Frame(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "b.tick", "a.tick",
                                     "a.Late", "b.Late", "b.Disable", "b.Destroy"));
}

// Whatever is woken or made while updates are handed out gets no Update in that frame. Objects
// that had started before still get LateUpdate; the new one gets its Start after that pass. In the
// next frame old comes first again, although it had been away.
TEST_F(WorldTest, WhatAppearsDuringTheUpdatePassWaitsForTheNextFrameAndKeepsItsAge)
{
    Probe& old = Add("old");
    Probe& maker = Add("maker");
    Probe& blinker = Add("blinker");
    Frame();
    old.gameObject.SetActive(false);
    maker.on["Update"] = [&] {
        old.gameObject.SetActive(true);
        blinker.gameObject.SetActive(false);
        blinker.gameObject.SetActive(true);
        Add("new");
    };
    EXPECT_THAT(Frame(), ElementsAre("maker.Update", "blinker.Disable", "new.Awake", "old.Late", "maker.Late",
                                     "blinker.Late", "new.Start"));
    maker.on.clear();
    EXPECT_THAT(Frame("Update"), ElementsAre("old.Update", "maker.Update", "blinker.Update", "new.Update"));
}

// Inside a builder Awake is held back until all is built, so an action can still be set for it,
// and first can find last, which is made after it.
TEST_F(WorldTest, BuildersWakeNothingUntilAllExistsAndInactiveObjectsWaitForActivation)
{
    Ref<GameObject> seen;
    Ref<GameObject> hidden;
    world.AddScene("s", [&] {
        Add("first").on["Awake"] = [&] { seen = Find("last"); };
        hidden = Add("hidden").gameObject;
        hidden->SetActive(false);
        Instantiate({.name = "last", .build = [&](GameObject& root) { Add(root); }});
        EXPECT_THAT(Diary(), IsEmpty());
    });
    world.LoadSceneNow("s");
    EXPECT_THAT(Diary(), ElementsAre("first.Awake", "last.Awake"));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(Find("hidden"));
    hidden->SetActive(true);
    EXPECT_THAT(Diary(), ElementsAre("hidden.Awake"));
}

// Hiding the root in its own Awake does not keep the child from waking, but neither gets Start
// before the copy is shown.
TEST_F(WorldTest, ACopyThatHidesItselfOnWakingIsWholeButStartsOnlyWhenShown)
{
    const auto build = [&](GameObject& root) {
        Add(root).on["Awake"] = [&root] { root.SetActive(false); };
        Add(root.AddChild("trail"));
    };
    GameObject& coin = Instantiate({.name = "coin", .build = build});
    EXPECT_THAT(Diary(), ElementsAre("coin.Awake", "trail.Awake"));
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_TRUE(coin.FindChild<Probe>("trail"));
    coin.SetActive(true);
    EXPECT_THAT(Frame("Start"), ElementsAre("coin.Start", "trail.Start"));
}

// Both first steps run inside Start, and the routine pass of that frame leaves them alone;
// otherwise the first count would be 4. Routines of two and three steps give 2, 2, 1 and 0.
TEST_F(WorldTest, RoutinesNeverResumeInTheFrameThatStartedThemAndRunSideBySide)
{
    Probe& a = Add("a");
    a.on["Start"] = [&] {
        a.StartRoutine(a.Tick("tick", 2));
        a.StartRoutine(a.Tick("tick", 3));
    };
    EXPECT_EQ(Frame("tick").size(), 2u);
    EXPECT_EQ(Frame("tick").size(), 2u);
    EXPECT_EQ(Frame("tick").size(), 1u);
    EXPECT_EQ(Frame("tick").size(), 0u);
}

// Hiding the parent ends the child's routines: tick2 gets no turn, and one started while hidden
// does not run even its first step. The step that did the hiding still runs to its end.
TEST_F(WorldTest, ARoutineThatDeactivatesItsParentFinishesItsStepAndIsGoneForGood)
{
    GameObject& parent = NewObject("parent");
    Probe& a = Add(parent.AddChild("a"));
    a.StartRoutine(a.Tick("tick"));
    a.StartRoutine(a.Tick("tick2"));
    a.on["tick"] = [&] {
        parent.SetActive(false);
        a.StartRoutine(a.Tick("tick refused"));
        parent.SetActive(true);
        a.Note("tick finished");
    };
    EXPECT_THAT(Frame("tick"), ElementsAre("a.tick", "a.tick finished"));
    EXPECT_THAT(Frame("tick"), IsEmpty());
}

TEST_F(WorldTest, WhatARoutineEndsOrStartsInThePassIsNotResumedInIt)
{
    Probe& a = Add("a");
    Probe& b = Add("b");
    Probe& c = Add("c");
    a.StartRoutine(a.Tick("tick"));
    b.StartRoutine(b.Tick("tick"));
    c.StartRoutine(c.Tick("tick"));
    Diary();
    a.on["tick"] = [&] {
        b.gameObject.SetActive(false);
        b.gameObject.SetActive(true);
        Destroy(c.gameObject);
        Probe& d = Add("d");
        d.StartRoutine(d.Tick("tick"));
        a.on.clear();
    };
    // b was hidden before its turn, so its routine is gone though b is shown again. c is only
    // marked for destruction and still gets this step. The line of d comes from starting its
    // routine, not from the pass.
    EXPECT_THAT(Frame("tick"), ElementsAre("a.tick", "d.tick", "c.tick"));
    EXPECT_THAT(Frame("tick"), ElementsAre("a.tick", "d.tick"));
}

TEST_F(WorldTest, AnObjectHiddenDuringTheUpdatePassMissesItsTurnAndADestroyedOneEndsItsFrame)
{
    Probe& a = Add("a");
    Probe& b = Add("b");
    Probe& c = Add("c");
    Frame();
    a.on["Update"] = [&] {
        b.gameObject.SetActive(false);
        Destroy(c.gameObject);
        // The first request stands: c leaves at the end of this frame, not five seconds later.
        Destroy(c.gameObject, 5);
    };
    EXPECT_THAT(Frame(), ElementsAre("a.Update", "b.Disable", "c.Update", "a.Late", "c.Late", "c.Disable",
                                     "c.Destroy"));
    EXPECT_FALSE(Find("b"));
    EXPECT_FALSE(Find("c"));
}

// A disabled component gets no Start, Update or LateUpdate, yet its routines go on. Destroying it
// ends them but leaves its object in the world.
TEST_F(WorldTest, DisablingKeepsRoutinesWhileStoppingAndDestroyingEndThem)
{
    Probe& a = Add("a");
    const RoutineId stopped = a.StartRoutine(a.Tick("stopped"));
    a.StartRoutine(a.Tick("tick"));
    a.SetEnabled(false);
    a.StopRoutine(stopped);
    a.on["tick"] = [&] { Destroy(a); };
    EXPECT_THAT(Frame(), ElementsAre("a.tick", "a.Destroy"));
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_TRUE(Find("a"));
}

Routine WaitInTurn(Probe& probe)
{
    co_await Seconds(1);
    probe.Note("waited");
    co_await probe.Tick("inner", 2);
    probe.Note("waited");
    co_await Frames(3);
    probe.Note("waited");
}

// At ten frames a second the first wait ends in frame 10. The inner routine steps in 10 and 11 and
// ends in 12, where its caller goes straight on; three more frames make 15.
TEST_F(WorldTest, WaitsCountSimulatedTimeAndAnAwaitedRoutineHandsBackInTheSameFrame)
{
    Probe& a = Add("a");
    std::vector<std::int64_t> frames;
    a.on["waited"] = [&] { frames.push_back(Time::Frame()); };
    a.StartRoutine(WaitInTurn(a));
    Time::SetTargetFrameRate(10);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_THAT(frames, ElementsAre(10, 12, 15));
}

// Half a second is 30 frames here: the child is there after 29 and gone after one more, so the
// later request without a delay changed nothing.
TEST_F(WorldTest, TheFirstDestroyRequestDecidesTheTimeAndHandlesGoAbsent)
{
    const Ref<GameObject> parent = NewObject("parent");
    const Ref<Probe> child = Add(parent->AddChild("child"));
    Destroy(parent, 0.5f);
    Destroy(parent);
    for (int i = 0; i < 29; ++i)
        Frame();
    EXPECT_TRUE(child);
    Frame();
    Add("reuses the freed counters");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    Destroy(parent);
}

TEST_F(WorldTest, UsingAnAbsentHandleIsLoggedByNameAndEndsOnlyThatStep)
{
    Probe& a = Add("clumsy");
    Add("b");
    a.StartRoutine(a.Tick("tick"));
    // Fails once in Update and once in the routine, hence two errors, while b gets its calls as
    // usual.
    a.on["Update"] = a.on["tick"] = [] { Find("nobody")->SetActive(true); };
    EXPECT_THAT(Frame("b."), ElementsAre("b.Start", "b.Update", "b.Late"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(std::exchange(errors, {}), Each(AllOf(HasSubstr("clumsy"), HasSubstr("lf::GameObject"))));
}

// Loads wait until after LateUpdate, and the last request wins: nothing of scene one ever wakes.
// The event follows the waking of the new scene, and its index is 1 because two was added second.
TEST_F(WorldTest, ALoadComesLastKeepsPersistentObjectsAndNotifiesInactiveOnes)
{
    world.AddScene("one", [&] { Add("one"); });
    world.AddScene("two", [&] { Add("two"); });
    Probe& kept = Add("kept");
    kept.gameObject.Persist();
    kept.StartRoutine(kept.Tick("tick"));
    Add("asleep").gameObject.SetActive(false);
    world.sceneLoaded.Subscribe(
        kept, [&](const std::string& name, int index) { kept.Note(name + std::to_string(index)); });
    LoadScene("one");
    LoadScene("two");
    EXPECT_THAT(Frame(), ElementsAre("kept.Start", "kept.Update", "kept.tick", "kept.Late", "asleep.Destroy",
                                     "two.Awake", "kept.two1"));
    EXPECT_THAT(Frame("tick"), ElementsAre("kept.tick"));
}

TEST_F(WorldTest, TheActiveObjectsAreThoseOfAWalkOverAllInTheOrderOfMaking)
{
    const auto names = [&] {
        std::vector<const GameObject*> active;
        world.CollectActiveObjects(active);
        Lines walked;
        for (const auto& object : world.Objects()) {
            if (object->IsActive())
                walked.push_back(object->name);
        }
        Lines listed;
        for (const GameObject* object : active)
            listed.push_back(object->name);
        EXPECT_EQ(listed, walked);
        return listed;
    };
    GameObject& a = NewObject("a");
    GameObject& b = NewObject("b");
    b.AddChild("child");
    GameObject& c = NewObject("c");
    GameObject& mover = NewObject("mover");
    EXPECT_THAT(names(), ElementsAre("a", "b", "child", "c", "mover"));
    a.SetActive(false);
    b.SetActive(false);
    EXPECT_THAT(names(), ElementsAre("c", "mover"));
    a.SetActive(true);
    // mover is itself active, but under a hidden parent it no longer counts. It will also go when
    // b is destroyed.
    mover.SetParent(&b);
    EXPECT_THAT(names(), ElementsAre("a", "c"));
    b.SetActive(true);
    Destroy(c);
    Instantiate({.name = "copy", .build = [](GameObject& root) { root.AddChild("part"); }});
    Frame();
    EXPECT_THAT(names(), ElementsAre("a", "b", "child", "mover", "copy", "part"));
    Destroy(b);
    Frame();
    EXPECT_THAT(names(), ElementsAre("a", "copy", "part"));
}

TEST_F(WorldTest, ATagSearchFindsTheActiveOnesOldestFirstAndRefillsItsList)
{
    GameObject& first = NewObject("first");
    GameObject& second = NewObject("second");
    GameObject& other = NewObject("other");
    GameObject& asleep = NewObject("asleep");
    GameObject& hidden = asleep.AddChild("hidden");
    for (GameObject* object : {&first, &second, &asleep, &hidden})
        object->tag = "Enemy";
    other.tag = "Bullet";
    asleep.SetActive(false);
    // Woken again, it is listed last among the active ones, but it is still older.
    first.SetActive(false);
    first.SetActive(true);

    // Starts with wrong entries, which the search has to replace rather than add to.
    std::vector<GameObject*> found{&other, &asleep};
    FindAllWithTag("Enemy", found);
    EXPECT_THAT(found, ElementsAre(&first, &second));
    EXPECT_EQ(FindAllWithTag("Enemy"), found);
    FindAllWithTag("Nothing", found);
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(WorldTest, MessagesReachInactiveObjectsOnlyWhenAsked)
{
    Add("awake");
    Add("asleep").gameObject.SetActive(false);
    Broadcast("Hush");
    Broadcast("Hush all", Audience::AllObjects);
    EXPECT_THAT(Diary("Hush"), ElementsAre("awake.Hush", "awake.Hush all", "asleep.Hush all"));
}

// The first raise reaches only a: b is taken off before its turn, and c, joining during the raise,
// waits for the next. Destroying c's object ends its subscription without an Unsubscribe.
TEST_F(WorldTest, HandlersMayLeaveOrJoinDuringARaiseAndEndWithTheirOwner)
{
    Event<std::string> event;
    Probe& a = Add("a");
    Probe& b = Add("b");
    Probe& c = Add("c");
    event.Subscribe(a, &Probe::Note);
    event.Subscribe(b, &Probe::Note);
    a.on["ping"] = [&] {
        event.Unsubscribe(a);
        event.Unsubscribe(b);
        event.Subscribe(c, &Probe::Note);
    };
    event.Raise("ping");
    event.Raise("ping");
    EXPECT_THAT(Diary("ping"), ElementsAre("a.ping", "c.ping"));
    Destroy(c.gameObject);
    Frame();
    event.Raise("ping");
    EXPECT_THAT(Diary(), IsEmpty());
}

// There is no contact at a distance of 1, but there is at 0.9. Staying in contact reports nothing
// more.
TEST_F(WorldTest, ATriggerReportsEachContactOnceToBothSides)
{
    Add("trap").gameObject.AddComponent<BoxCollider2D>().MakeTrigger();
    Transform& mouse = Add("mouse").gameObject.AddComponent<BoxCollider2D>().transform;
    mouse.SetX(1);
    EXPECT_THAT(Frame("Touched"), IsEmpty());
    mouse.SetX(0.9f);
    EXPECT_THAT(Frame("Touched"), ElementsAre("trap.Touched mouse", "mouse.Touched trap"));
    EXPECT_THAT(Frame("Touched"), IsEmpty());
}

TEST_F(WorldTest, WorldPositionsHoldUnderATurnedParentWithNoDepthScale)
{
    GameObject& parent = NewObject("parent", {1, 2, 0});
    parent.transform.SetLocalScale({2, 2, 0});
    parent.transform.SetAngle(90);
    Transform& child = parent.AddChild("child", {1, 0, 5}).transform;
    // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2) to
    // (1, 4). The depth of 5 times 0 is 0.
    EXPECT_NEAR(Length(child.Position() - Vec3(1, 4, 0)), 0, 1e-5);
    child.SetPosition({-3, 2, 7});
    // The way back: (-3, 2) less (1, 2) is (-4, 0), turned back (0, 4), halved (0, 2). A depth
    // scale of 0 cannot be divided by, and the local depth comes out as 0.
    EXPECT_NEAR(Length(child.LocalPosition() - Vec3(0, 2, 0)), 0, 1e-5);
    child.RotateAround({0, 2, 0}, kAxisZ, -120);
    // From the pivot the child stands at (-3, 0); turned by -120 degrees that is (1.5, 2.598),
    // plus the pivot's height of 2. Its angle goes from 90 to -30, read as 330.
    EXPECT_NEAR(Length(child.Position() - Vec3(1.5f, 4.598076f, 0)), 0, 1e-5);
    EXPECT_NEAR(child.WorldRotation().EulerAngles().z, 330, 1e-3);
}

} // namespace
} // namespace lf
