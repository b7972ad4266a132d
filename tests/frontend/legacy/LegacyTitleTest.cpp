/*
 * Plays the legacy title scene frame by frame and reads the outcome back from its objects.
 * OpenMenu loads the scene, looks up the manager and the control and runs through the intro to the
 * main menu; the tests call it first, since both references are unset until then. They then send
 * keys or taps, or drive the manager and the ship directly, and let frames pass before they check
 * the menu index, the title state, the doors or the active scene.
 */
#include "core/tween/DirectionObject.h"
#include "frontend/title/legacy/CloudUI.h"
#include "frontend/title/legacy/TitleControl.h"
#include "frontend/title/legacy/TitleHero.h"
#include "frontend/title/legacy/TitleManagerNew.h"
#include "frontend/tutorial/FakeBullet.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class LegacyTitleTest : public EngineTest {
protected:
    // Returns the frames that the intro took.
    int OpenMenu()
    {
        world.LoadSceneNow("legacyTitle");
        RunFrames(1);
        // Both components sit on one object. A second call within a test replaces both references
        // with those of the newly loaded scene.
        manager = Find<TitleManagerNew>("TitleManagerNew");
        control = Find<TitleControl>("TitleManagerNew");
        const int frames = RunUntil([&] { return manager->titleState == TitleManagerNew::TITLE_MAIN_MENU; });
        // These frames run after the count was taken, so the returned number ends at the change of
        // state.
        RunFrames(2);
        return frames;
    }

    void Type(Key key)
    {
        Tap(key);
        RunFrames(3);
    }

    float DoorX() const { return Find("leftBack")->transform.Position().x; }

    Ref<TitleManagerNew> manager;
    Ref<TitleControl> control;
};

// The expected length adds up to 470 frames: three waits of 121, then 62, 22, 22 and 1.
TEST_F(LegacyTitleTest, TheIntroOpensTheDoorsOnTheMenuAndThenFreesTheKeys)
{
    // The mark, the clouds, the doors, the title and the three entries, each after its wait.
    EXPECT_NEAR(OpenMenu(), 121 * 3 + 62 + 22 + 22 + 1, 2);
    EXPECT_FALSE(control->isStopKey);
    EXPECT_NEAR(DoorX(), -11.1f, 0.01f);
    for (std::size_t i = 0; i < CloudUI::kCloudNames.size(); ++i) {
        const Vec3 cloud = Find("UICloud")->FindChild(CloudUI::kCloudNames[i])->transform.LocalPosition();
        EXPECT_NEAR(cloud.x, CloudUI::kMenuPlaces[i].x, 0.01f) << CloudUI::kCloudNames[i];
        EXPECT_NEAR(cloud.y, CloudUI::kMenuPlaces[i].y, 0.01f) << CloudUI::kCloudNames[i];
    }
    RunFrames(300);
    EXPECT_NEAR(Find("exit")->transform.Position().x, 0.6f + 0.5f, 0.01f) << "half a unit to the right";
}

TEST_F(LegacyTitleTest, TheCursorWrapsAndOnlyExitDoesAnything)
{
    OpenMenu();
    const struct {
        Key key;
        int index;
    } steps[] = {{Key::Down, 1}, {Key::Right, 2}, {Key::Down, 0}, {Key::Up, 2}};
    // From entry 0, Down gives 1, Right steps on like Down to 2, Down wraps to 0 and Up wraps back
    // to 2.
    for (const auto& [key, index] : steps) {
        Type(key);
        EXPECT_EQ(control->MenuIndex(), index);
    }
    EXPECT_NEAR(Find("Cursor")->transform.Position().y, -2.15f, 1e-4f);

    // The cursor stands on 2 here, so the first Down and Enter try entry 0, the next pair entry 1,
    // and the pair after the wait entry 2, which is exit.
    Type(Key::Down);
    Type(Key::Enter);
    Type(Key::Down);
    Type(Key::Enter);
    RunFrames(120);
    EXPECT_EQ(manager->titleState, TitleManagerNew::TITLE_MAIN_MENU) << "start and options lead nowhere";
    EXPECT_EQ(ActiveSceneName(), "legacyTitle");
    EXPECT_FALSE(world.IsQuitRequested());
    Type(Key::Down);
    Type(Key::Enter);
    EXPECT_TRUE(world.IsQuitRequested());
}

TEST_F(LegacyTitleTest, AFingerPicksAnEntryAndASecondTapTakesIt)
{
    OpenMenu();
    RunFrames(120); // till the entries have slid into place
    const Vec3 exit = Find("exit")->transform.Position();
    // Screen places run from 0 to 1, with y counted downwards. An entry at x 1.1 comes to (1.1 +
    // 5.25) / 10.5, about 0.605.
    const Vec2 place((exit.x + 5.25f) / 10.5f, (8 - exit.y) / 14); // the main camera's view
    TapAt(place);
    RunFrames(3);
    EXPECT_EQ(control->MenuIndex(), TitleControl::MENU_EXIT);
    EXPECT_FALSE(world.IsQuitRequested());
    TapAt(place);
    RunFrames(3);
    EXPECT_TRUE(world.IsQuitRequested());
}

TEST_F(LegacyTitleTest, TheShipRisesFiresItsFanAndLeavesWithTheMenuChange)
{
    OpenMenu();
    const Ref<TitleHero> ship = Find<TitleHero>("TitleHero");
    ship->SetMoveType(TitleHero::MOVE_UP);
    const int rise = RunUntil([&] { return ship->IsShoot(); });
    // The climb is 6.05 units at 3.5 units a second and 60 frames a second, so about 103.7 frames.
    EXPECT_NEAR(rise, (7.42f - 1.37f) / (3.5f / 60), 1);
    EXPECT_EQ(FindAllOfType<FakeBullet>().size(), 7u);
    RunFrames(3);
    EXPECT_EQ(FindAllOfType<FakeBullet>().size(), 14u) << "every third frame";

    manager->SetTitle(TitleManagerNew::TITLE_MAIN_MENU);
    // No frame runs between the call and these two checks, so SetTitle itself has to stop the fire
    // and enter the return state.
    EXPECT_FALSE(ship->IsShoot());
    EXPECT_EQ(manager->titleState, TitleManagerNew::TITLE_RETURN_MENU);
    RunUntil([&] { return manager->titleState == TitleManagerNew::TITLE_MAIN_MENU; }, 200);
    EXPECT_LE(DoorX(), -5.6f) << "the menu comes back behind closed doors";
    EXPECT_LE(ship->transform.Position().y, -7.42f);
    RunFrames(200);
    EXPECT_NEAR(DoorX(), -11.1f, 0.01f);
}

TEST_F(LegacyTitleTest, TheUnopenedCharacterSelectStillLeadsBackOrIntoTheGame)
{
    for (const Key key : {Key::Backspace, Key::Enter}) {
        OpenMenu();
        // Choosing start in the menu leads nowhere, so the routine is started by hand.
        manager->StartRoutine(manager->ShowCharacterSelect());
        RunUntil([&] { return manager->titleState == TitleManagerNew::TITLE_GAME_START; }, 300);
        EXPECT_EQ(Find<TitleHero>("TitleHero")->MoveType(), TitleHero::MOVE_UP);
        RunUntil([&] { return !manager->IsDoorMove(); }, 300);
        Type(key);
        if (key == Key::Backspace) {
            RunUntil([&] { return manager->titleState == TitleManagerNew::TITLE_MAIN_MENU; }, 300);
            EXPECT_EQ(control->MenuIndex(), TitleControl::MENU_GAME_START);
        } else {
            RunUntil([] { return ActiveSceneName() == "gameScene"; }, 300);
        }
    }
}

} // namespace
} // namespace lf
