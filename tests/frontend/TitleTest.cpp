/*
 * Walks the title scene with keys and fingers and checks the menu, the hero selection, the
 * options, the customize questions and the score board. TitleTest brings the scene to a listening
 * main menu and from then on records each screen change the router announces; its two derived
 * fixtures jump on from there to their own screen. Input is ignored while something moves, so a
 * press is followed by a few frames and usually by a wait until the menu listens again. Results
 * are read from the stored preferences, the recorded changes and the objects that can be found.
 */
#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/audio/BgmSoundPlayer.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/ui/Label.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/customize/CustomizeMain.h"
#include "frontend/title/menu/MainMenuMandara.h"
#include "frontend/title/menu/MandaraMenu.h"
#include "frontend/title/options/TitleOption.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "frontend/title/scoreboard/ScoreBoard.h"
#include "frontend/title/scoreboard/ScoreInfo.h"
#include "frontend/title/select/NewCharacterSelect.h"
#include "support/EngineTest.h"
#include "support/Reading.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace lf {
namespace {

using namespace EnvValue;
using CustomPlayerPrefs::GetInt;
using testing::ElementsAre;

// Where the picture of `object` is drawn, in the world's x and y.
Rect DrawnArea(const GameObject& object)
{
    // Two opposite corners of the picture go through the object's transform, which covers its
    // position, scale and parents. The result is the drawn area only for an object that is neither
    // rotated nor mirrored; a negative scale would give a negative width.
    const Rect bounds = object.GetComponent<SpriteRenderer>()->material.picture->bounds;
    const Vec3 corner = object.transform.ToWorld({bounds.Min(), 0});
    const Vec3 far = object.transform.ToWorld({bounds.Max(), 0});
    return {corner.x, corner.y, far.x - corner.x, far.y - corner.y};
}

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons, so areas that merely touch do not overlap: x from 0 to 2 and x from 2 to
    // 3 count as apart.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

class TitleTest : public EngineTest {
protected:
    // Looked up anew at each call, because loading the scene again makes new objects. Do not keep
    // the reference across a load.
    TitleManager& Router() { return *Find<TitleManager>("TitleManager"); }
    MainMenuMandara& Menu() { return *FindOfType<MainMenuMandara>(); }

    // Opens the title with the keys in use and presses on until the main menu takes them.
    void OpenMainMenu()
    {
        // With a pad connected the title takes keys as the device in use; some screens show
        // different things to fingers.
        ConnectPad();
        world.LoadSceneNow("title");
        int frame = 0;
        RunUntil(
            [&] {
                // One press every eighth frame, at 8, 16, 24 and so on, until one falls where the
                // opening accepts it. Presses before that are simply lost.
                if (++frame % 8 == 0)
                    Tap(Key::Enter);
                return Router().CurrentScreen() == Ref<TitleBase>(Menu());
            },
            900);
        // The menu is the current screen some time before it listens, and keys sent in between
        // would be ignored.
        AwaitMenu();
        // Subscribed only now, so the list does not hold the change to the menu itself. It is not
        // emptied here: a test that opens the menu twice still has the entries of the first time.
        Router().SubscribeToTitleChange(Router(), [this](int screen) { changes.push_back(screen); });
    }

    void AwaitMenu()
    {
        RunUntil([&] { return Menu().IsListening(); }, 600);
    }

    void Hit(Key key)
    {
        // The frames after the tap let the press be handled before the caller looks at the result
        // or sends the next key.
        Tap(key);
        RunFrames(3);
    }

    // Presses `key` on the menu and waits until the next layer listens.
    void Choose(Key key = Key::Enter)
    {
        // The frames inside Hit matter: they give the menu time to stop listening. Otherwise the
        // wait could end at once, on the old layer. Use Hit alone when the key leads out of the
        // menu, as the menu then does not come back to listening.
        Hit(key);
        AwaitMenu();
    }

    std::vector<int> changes;
};

TEST_F(TitleTest, TheParadeTakesAKeyOnlyOnceTheNameIsUpAndPlaysOnceAProcess)
{
    ConnectPad();
    world.LoadSceneNow("title"); // the first of the process
    const int frames = RunUntil(
        [&] {
            // Pressing in each frame shows both that early keys have no effect and that the first
            // possible one is taken: 368 + 34 = 402 frames for the name, and the menu in the next.
            Tap(Key::Enter); // every frame, from the first
            return Router().CurrentScreen() == Ref<TitleBase>(Menu());
        },
        900);
    // The name comes up on the parade's frame 368 and takes 34 frames to fade in.
    EXPECT_EQ(frames, 403);

    // The second title of the same process. Without a parade the menu is current after a single
    // frame, and no key is sent.
    world.RequestScene("title");
    RunFrames();
    EXPECT_EQ(RunUntil([&] { return Router().CurrentScreen() == Ref<TitleBase>(Menu()); }, 10), 1)
        << "no parade, and no key wanted";
}

TEST_F(TitleTest, BackingOutOfHardcoreGivesTheNextModeItsFourLives)
{
    OpenMainMenu();
    Choose(); // game start
    Choose(Key::Down);
    ASSERT_EQ(Menu().MiddleItem(), MENU_tYPE_HARDCORE_MODE);
    // Hardcore writes its one life and its difficulty as soon as it is chosen. Those values are
    // still stored when the player backs out, so the next mode has to overwrite them.
    Choose();
    EXPECT_EQ(GetInt(PrefKey::LIFECOUNT), 1);
    EXPECT_EQ(GetInt(PrefKey::DIFFICULT), DIFFICULTY_EXTREME);

    // Going back shows the mode layer with arcade in the middle again, not hardcore, so the next
    // Enter chooses arcade.
    Choose(Key::Backspace);
    ASSERT_EQ(Menu().MiddleItem(), MENU_TYPE_ARCADE);
    Choose();
    EXPECT_EQ(GetInt(PrefKey::GAMEMODE), GAME_MODE_ARCADE);
    EXPECT_EQ(GetInt(PrefKey::LIFECOUNT), 4);

    Choose(Key::Up);
    ASSERT_EQ(Menu().MiddleItem(), MENU_TYPE_EASY);
    // Only Hit, because a difficulty leads on to the hero selection. The recorded change is
    // awaited instead of the menu.
    Hit(Key::Enter);
    EXPECT_EQ(GetInt(PrefKey::DIFFICULT), DIFFICULTY_EASY) << "the difficulty layer has the last word";
    RunUntil([&] { return !changes.empty(); }, 300);
    EXPECT_THAT(changes, ElementsAre(TITLE_CHAR_SELECT));
}

TEST_F(TitleTest, TheMainLayerOffersStartOptionsCreditsAndScoreAndCancelStaysOnIt)
{
    OpenMainMenu();
    std::vector<int> items;
    // The item is read before each turn, so the list starts with the one shown on opening, and the
    // fourth turn is left to prove that the ring closes.
    for (int turn = 0; turn < 4; ++turn) {
        items.push_back(Menu().MiddleItem());
        Choose(Key::Down);
    }
    EXPECT_THAT(items,
                ElementsAre(MENU_TYPE_GAMESTART, MENU_TYPE_OPTION, MENU_TYPE_CREDITS, MENU_TYPE_SCORE));
    EXPECT_EQ(Menu().MiddleItem(), MENU_TYPE_GAMESTART) << "four turns come round again";

    // There is no layer above this one. Cancel must neither start a movement nor announce a change
    // of screen.
    Hit(Key::Backspace);
    EXPECT_TRUE(Menu().IsListening());
    EXPECT_TRUE(changes.empty());
}

TEST_F(TitleTest, ATurnJumpsTheItemThatWrapsAndLeavesEveryItemInItsOwnSlot)
{
    OpenMainMenu();
    // Position and scale of each item object, in the order they are found, so that two lists can
    // be compared entry by entry.
    const auto places = [] {
        std::vector<std::pair<Vec3, float>> found;
        for (const MandaraMenu* item : FindAllOfType<MandaraMenu>())
            found.emplace_back(item->transform.Position(), item->transform.LocalScale().x);
        return found;
    };
    const auto before = places();
    for (const Key key : {Key::Down, Key::Up}) {
        Tap(key);
        // Watched in each frame, because an item that glided from one end slot to the other would
        // show up only halfway. That way lies at y above 0.5 between the two end slots.
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            for (const auto& [place, scale] :
                 places()) // the two end slots stand high; no glide passes between
                EXPECT_FALSE(place.y > 0.5f && place.x > -7 && place.x < 2.6f)
                    << place.x << " in frame " << frame;
        }
        AwaitMenu();
        // Compared exactly, without a tolerance: after a turn the objects are back where they
        // stood, although the middle shows another item. A slot that drifted by a little with each
        // turn would fail here.
        EXPECT_EQ(places(), before);
    }
}

TEST_F(TitleTest, ASwipeOfAFifthOfTheScreenTurnsTheMenuItsWay)
{
    OpenMainMenu();
    const auto swipe = [&](float fromX, float toX) {
        constexpr float kY = 0.3f; // over the great mandala, clear of every widget
        FingerDown({fromX, kY});
        // A frame is run after each event, so the swipe is seen as movement over several frames
        // and not as one jump.
        RunFrames();
        FingerMove({(fromX + toX) / 2, kY});
        RunFrames();
        FingerMove({toX, kY});
        RunFrames();
        FingerUp({toX, kY});
        RunFrames(3);
    };
    // The cases share one menu and build on each other. 0.7 to 0.52 is 0.18 of the width and turns
    // nothing; 0.3 to the left brings up the score, and 0.3 to the right goes back to game start.
    const struct {
        float fromX, toX;
        int middle;
    } cases[] = {
        {0.7f, 0.52f, MENU_TYPE_GAMESTART}, // too short
        {0.7f, 0.4f, MENU_TYPE_SCORE},
        {0.3f, 0.6f, MENU_TYPE_GAMESTART},
    };
    for (const auto& [fromX, toX, middle] : cases) {
        swipe(fromX, toX);
        AwaitMenu();
        EXPECT_EQ(Menu().MiddleItem(), middle) << fromX << " to " << toX;
    }
}

TEST_F(TitleTest, OnlyTheMiddleItemTakesATapAndASwipeTurnsTheMenuFromAnywhere)
{
    OpenMainMenu();
    // Where the items of slots 1, 2 and 3 stand on the screen.
    constexpr Vec2 kUpper{0.77f, 0.68f}, kMiddle{0.5f, 0.75f}, kLower{0.23f, 0.68f};
    // Again one menu for all cases. The tap on the middle item comes last because it opens the
    // next layer, where the items of the earlier rows no longer apply.
    const struct {
        Vec2 from, to;
        int middle;
    } cases[] = {
        {kUpper, kUpper, MENU_TYPE_GAMESTART},     {kLower, kLower, MENU_TYPE_GAMESTART},
        {kUpper, {0.45f, 0.68f}, MENU_TYPE_SCORE}, {kLower, {0.55f, 0.68f}, MENU_TYPE_GAMESTART},
        {kMiddle, kMiddle, MENU_TYPE_ARCADE}, // chosen: the mode layer
    };
    for (const auto& [from, to, middle] : cases) {
        FingerDown(from);
        RunFrames();
        // A tap sends no move at all, only down and up at the same place; a drag passes through a
        // point halfway.
        if (to != from) {
            FingerMove((from + to) / 2.0f);
            RunFrames();
            FingerMove(to);
            RunFrames();
        }
        FingerUp(to);
        RunFrames(3);
        AwaitMenu();
        EXPECT_EQ(Menu().MiddleItem(), middle) << from.x << " to " << to.x;
    }
}

TEST_F(TitleTest, TheSideCurtainsStandWithTheMenusAndLeaveWithThem)
{
    OpenMainMenu();
    // Held from the time it is up, so the later check asks about this same object and needs no
    // second search.
    const Ref<GameObject> curtain = Find("curtain_right");
    ASSERT_TRUE(curtain);
    EXPECT_TRUE(IsDrawn(*curtain));
    Choose(); // game start
    Choose(); // arcade
    Hit(Key::Enter);
    RunUntil([&] { return !changes.empty(); }, 300);
    RunFrames(15); // the stage fades out
    EXPECT_FALSE(IsDrawn(*curtain)) << "nothing stands before the heroes";
}

TEST_F(TitleTest, ThePanelsOpenClearOfTheViewAndCloseOverlappingInTheMiddle)
{
    world.LoadSceneNow("title");
    RunFrames();
    TitleDoor& door = *FindOfType<TitleDoor>();
    const Camera& camera = *Camera::Main();
    // The screen x of the inner edges of both panels.
    const auto innerEdges = [&] {
        // The inner edges are the right side of the left panel and the left side of the right one.
        const Rect left = DrawnArea(*Find("leftBack"));
        const Rect right = DrawnArea(*Find("rightBack"));
        return std::pair(camera.WorldToScreenPoint({left.Max().x, 1, 0}).x,
                         camera.WorldToScreenPoint({right.x, 1, 0}).x);
    };
    const Rect view = camera.PixelRect();

    door.OpenBackUI(0.5f);
    RunFrames(3);
    const auto [leftOpen, rightOpen] = innerEdges();
    EXPECT_LT(leftOpen, view.x) << "not a column of the left panel stays in sight";
    EXPECT_GT(rightOpen, view.Max().x);

    door.CloseBackUI(0.5f);
    RunFrames(3);
    const auto [leftClosed, rightClosed] = innerEdges();
    // More than a pixel of overlap is wanted: with the right panel's edge at 480 the left one's
    // must lie beyond 481. Edges that just met could leave a line of background after rounding.
    EXPECT_GT(leftClosed, rightClosed + 1) << "no seam between them";
}

TEST_F(TitleTest, TheGirlsNameHangsClearOfTheControlsAtTheLeftWhileItCreepsToRest)
{
    OpenMainMenu();
    Choose(); // game start
    Choose(); // arcade
    Hit(Key::Enter);
    NewCharacterSelect& select = *FindOfType<NewCharacterSelect>();
    // Both conditions are needed, since the router names the new screen before that screen takes
    // keys. Right would otherwise be lost.
    RunUntil([&] { return Router().CurrentScreen() == Ref<TitleBase>(select) && select.IsListening(); }, 600);
    Hit(Key::Right);
    RunFrames(20); // past the quick part of its way in

    const Rect backArrow = DrawnArea(*Find("arrowBack"));
    const Ref<GameObject> leftArrow = Find("arrow_left");
    ASSERT_TRUE(leftArrow);
    const GameObject& name = *Find("girlNameHan");
    // Ten seconds, checked frame by frame, because the name keeps moving slowly and might touch a
    // control only at some point on its way. ASSERT stops at the first such frame and names it.
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_FALSE(Overlap(DrawnArea(name), backArrow)) << frame;
        ASSERT_FALSE(Overlap(DrawnArea(name), DrawnArea(*leftArrow))) << frame;
        RunFrames();
    }
}

TEST_F(TitleTest, TheOptionsRowOfTheKeysWearsTheMarkerAndFingersSeeNone)
{
    OpenMainMenu();
    Choose(Key::Down);
    Hit(Key::Enter);
    TitleOption& options = *FindOfType<TitleOption>();
    RunUntil([&] { return Router().CurrentScreen() == Ref<TitleBase>(options); }, 300);
    RunFrames(30);
    // Collects the rows whose backing now shows its own chosen picture. The pictures are compared
    // by identity, and the loop's order has to match the numbering of the rows.
    const auto marked = [&] {
        std::vector<int> rows;
        for (int row = 0;
             const Fader& backing : {options.m_bgmBlack, options.m_sfxBlack, options.m_langBlack}) {
            if (backing->GetComponent<SpriteRenderer>()->material.picture == options.m_chosenBackings[row])
                rows.push_back(row);
            ++row;
        }
        return rows;
    };
    // A missing picture would make the comparison above meaningless, as a backing without one
    // would then count as marked.
    ASSERT_THAT(options.m_chosenBackings, testing::Each(testing::NotNull()));
    EXPECT_THAT(marked(), ElementsAre(TitleOption::MusicRow));
    Hit(Key::Down);
    Hit(Key::Down);
    EXPECT_THAT(marked(), ElementsAre(TitleOption::LanguageRow));
    // The third step down from the music row: there are three rows, so it wraps to the first.
    Hit(Key::Down);
    EXPECT_THAT(marked(), ElementsAre(TitleOption::MusicRow)) << "round again";
    // Without the pad, the next touch makes fingers the device in use, and the marker for the keys
    // has to disappear.
    DisconnectPad();
    TapAt({0.5f, 0.03f}); // above the heading, where no button lies; it lets go of the keyboard too
    RunFrames(3);
    EXPECT_THAT(marked(), testing::IsEmpty()) << "the buttons are for fingers now";
}

TEST_F(TitleTest, ScoreShowsTheFiveModesBestsOverTheMenuWhichStaysListening)
{
    OpenMainMenu();
    Choose(Key::Up);
    ASSERT_EQ(Menu().MiddleItem(), MENU_TYPE_SCORE);
    Hit(Key::Enter);
    const Ref<GameObject> screen = Find("Leaderboards");
    ASSERT_TRUE(screen);
    // A heading, a hint, and a title and a best for each ranked mode.
    const auto texts = std::ranges::count(screen->Children(), "Text", &GameObject::name);
    EXPECT_EQ(texts, 2 + 2 * 5);

    // The same key would turn the menu if it got through. That the score is still in the middle
    // shows that the screen took it.
    Hit(Key::Down); // dismisses the screen, and nothing else
    EXPECT_FALSE(Find("Leaderboards"));
    EXPECT_EQ(Menu().MiddleItem(), MENU_TYPE_SCORE);
    EXPECT_TRUE(Menu().IsListening());
    EXPECT_TRUE(changes.empty());
}

TEST_F(TitleTest, CreditsLeaveTheTitleAtOnce)
{
    OpenMainMenu();
    Hit(Key::Down);
    AwaitMenu();
    Hit(Key::Down);
    AwaitMenu();
    ASSERT_EQ(Menu().MiddleItem(), MENU_TYPE_CREDITS);
    // Tap with a fixed number of frames and no wait for the menu: the menu belongs to the title
    // scene and is gone once the credits are loaded.
    Tap(Key::Enter);
    RunFrames(3);
    EXPECT_EQ(ActiveSceneName(), "credits");
}

TEST_F(TitleTest, TheChosenHeroLaunchesTheRunOfItsModeThreeSecondsAndABitAfterTheConfirm)
{
    // A customize answer of 1 is stored before each launch. Arcade and novice reset it to 0, the
    // other modes keep it. Only local coop takes over the coop best, 777.
    const struct {
        int mode;
        const char* scene;
        int soulGaugeMode; // what the launch leaves of a customize answer
        const char* highScore;
    } cases[] = {
        {GAME_MODE_ARCADE, "tutorial", 0, "0"},     {GAME_MODE_BOSSRUSH, "bossRush", 1, "0"},
        {GAME_MODE_CUSTOMIZE, "gameScene", 1, "0"}, {GAME_MODE_NOVICE, "tutorial", 0, "0"},
        {GAME_MODE_HARDCORE, "gameScene", 1, "0"},  {GAME_MODE_LOCALCOOP, "gameScene", 1, "777"},
    };
    for (const auto& [mode, scene, soulGaugeMode, highScore] : cases) {
        OpenMainMenu();
        Choose(); // game start
        Choose(); // arcade
        Hit(Key::Enter);
        NewCharacterSelect& select = *FindOfType<NewCharacterSelect>();
        RunUntil([&] { return Router().CurrentScreen() == Ref<TitleBase>(select) && select.IsListening(); },
                 600);
        RunFrames(2);

        // Written after the menu has stored its own choice and before the confirm, so one walk
        // through arcade serves for all six modes.
        CustomPlayerPrefs::SetInt(PrefKey::GAMEMODE, mode);
        CustomPlayerPrefs::SetInt(PrefKey::SOULGAUGEMODE, 1);
        CustomPlayerPrefs::SetString(PrefKey::SCORE, "4321");
        CustomPlayerPrefs::SetString(PrefKey::COOPHIGHSCORE, "777");
        // Deliberately set for each mode: the launch has to clear it for all but local coop.
        IS_COOP_MODE = true;
        Tap(Key::Enter);
        RunFrames();
        const int frames = RunUntil([] { return ActiveSceneName() != "title"; }, 600);
        // The three waits make 3.2 seconds or 192 frames; the count is checked exactly, so a
        // change of even one frame shows here.
        EXPECT_EQ(frames, 195) << "0.2 s, 1.5 s and 1.5 s, each counted on from the last";
        EXPECT_EQ(ActiveSceneName(), scene) << mode;
        EXPECT_EQ(GetInt(PrefKey::SOULGAUGEMODE), soulGaugeMode) << mode;
        EXPECT_EQ(CustomPlayerPrefs::GetString(PrefKey::SCORE), "0");
        EXPECT_EQ(CustomPlayerPrefs::GetString(PrefKey::HIGHSCORE), highScore) << mode;
        EXPECT_EQ(IS_COOP_MODE, mode == GAME_MODE_LOCALCOOP) << mode;
        IS_COOP_MODE = false;
    }
}

TEST_F(TitleTest, OptionsTakeEffectOnLeavingAndEachVisitStartsOnTheMusicRow)
{
    OpenMainMenu();
    const BgmSoundPlayer& music = *FindOfType<BgmSoundPlayer>();
    const TitleOption& options = *FindOfType<TitleOption>();
    // One Down from game start reaches the options, on the second visit too, as the menu is back
    // on game start by then. A failed ASSERT only leaves this lambda, not the whole test.
    const auto visit = [&](std::initializer_list<Key> keys) {
        Choose(Key::Down);
        ASSERT_EQ(Menu().MiddleItem(), MENU_TYPE_OPTION);
        Hit(Key::Enter);
        RunUntil([&] { return Router().CurrentScreen() == Ref<TitleBase>(*FindOfType<TitleOption>()); }, 300);
        RunFrames(30);
        EXPECT_FLOAT_EQ(options.m_bgm->Alpha(), 1);
        EXPECT_FLOAT_EQ(options.m_sfx->Alpha(), 0.5f) << "only the music row is lit";
        for (const Key key : keys)
            Hit(key);
    };
    const std::string english = LocalizeManager::GetExplain("GAME_START");

    // Right switches the music off, Up wraps from the first row to the language at the bottom, and
    // Left changes it. Up to the Backspace the music plays on and the texts stay English.
    visit({Key::Right, Key::Up, Key::Left}); // music off, Korean
    EXPECT_TRUE(music.IsPlay());
    EXPECT_EQ(LocalizeManager::GetExplain("GAME_START"), english) << "nothing changes before leaving";
    Hit(Key::Backspace);
    EXPECT_FALSE(music.IsPlay());
    EXPECT_NE(LocalizeManager::GetExplain("GAME_START"), english);
    AwaitMenu();

    // A single Left, without moving to a row first. It can switch the music on only if this visit
    // began on the music row and not on the language, where the last one ended.
    visit({Key::Left}); // music on
    Hit(Key::Backspace);
    EXPECT_TRUE(music.IsPlay());
    AwaitMenu();
}

class CustomizeTest : public TitleTest {
protected:
    void OpenCustomize()
    {
        OpenMainMenu();
        Router().SetTitleState(TITLE_CUSTOMIZE);
        // Drops the change caused by the jump itself, so that tests see only what their own keys
        // lead to.
        changes.clear();
        RunFrames(90); // the rings, one by one, and both answers
    }
};

TEST_F(CustomizeTest, ThreeAnswersAreStoredAndLeadToCharacterSelect)
{
    OpenCustomize();
    // Moving to an answer stores it at once; no Enter is needed, as the next check shows.
    Hit(Key::Down); // attacks fill the gauge
    EXPECT_EQ(GetInt(PrefKey::SOULGAUGEMODE), 1);
    for (int question = 0; question < 3; ++question) {
        Hit(Key::Enter);
        // Gives the next question time to come up before it gets a key. The second and third are
        // confirmed on their first answer, hence the two zeros below.
        RunFrames(60);
    }
    EXPECT_EQ(GetInt(PrefKey::SOULGAUGEMODE), 1);
    EXPECT_EQ(GetInt(PrefKey::SECOND_SOULCOL_GAUGE_MODE), 0);
    EXPECT_EQ(GetInt(PrefKey::LIFETYPEMODE), 0);
    EXPECT_THAT(changes, ElementsAre(TITLE_CHAR_SELECT));
}

TEST_F(CustomizeTest, AnAnswerStaysStoredWhenBackedOutOfAndEveryQuestionStartsOnItsFirstAnswer)
{
    OpenCustomize();
    Hit(Key::Down); // attacks fill the gauge
    Hit(Key::Enter);
    RunFrames(60);
    Hit(Key::Backspace); // back to the first question
    RunFrames(60);
    // The stored answer and the one on display differ here: 1 is still stored, while the first
    // answer, 0, is up. Confirming writes the one on display.
    EXPECT_EQ(GetInt(PrefKey::SOULGAUGEMODE), 1);
    Hit(Key::Enter); // the first answer is up again
    EXPECT_EQ(GetInt(PrefKey::SOULGAUGEMODE), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CustomizeTest, CancelOnTheFirstQuestionLeavesOnceHoweverOftenItIsPressed)
{
    OpenCustomize();
    // Going forward and back first makes sure that the cancel also works on a first question that
    // has been returned to.
    Hit(Key::Enter);
    RunFrames(60);
    Hit(Key::Backspace); // back to the first question
    RunFrames(60);
    // The first press starts the way out; the other two arrive while it is under way and must not
    // announce the menu again.
    for (int press = 0; press < 3; ++press)
        Hit(Key::Backspace);
    RunFrames(60);
    EXPECT_THAT(changes, ElementsAre(TITLE_MAIN_MENU));
    AwaitMenu();
}

class ScoreBoardTest : public TitleTest {
protected:
    void OpenBoard()
    {
        OpenMainMenu();
        Router().SetTitleState(TITLE_SCORE_BOARD);
        RunFrames(40);
    }

    static std::string ShownMode()
    {
        // Strings together the modes that can be found. With none the result is empty, and with
        // two at once it would be something like "arcadenovice", so comparing it with one name
        // also proves that no other is up.
        std::string shown;
        for (const char* mode : {"arcade", "boss_rush", "customize", "novice", "hardcore"})
            shown += Find(mode) ? mode : "";
        return shown;
    }
};

TEST_F(ScoreBoardTest, ModesWrapBothWaysAndTheKeysComeFreeWithoutAnAnswer)
{
    OpenBoard();
    EXPECT_EQ(ShownMode(), "arcade");
    // No answer ever comes for the top rows, yet left and right must not stay locked.
    for (const auto& [key, mode] : {std::pair{Key::Left, "hardcore"},
                                    {Key::Left, "novice"},
                                    {Key::Right, "hardcore"},
                                    {Key::Right, "arcade"}}) {
        Hit(key);
        EXPECT_EQ(ShownMode(), mode);
        // Left and right are locked after a change of mode. These frames outlast the lock, which
        // must open by time alone.
        RunFrames(70);
    }
    EXPECT_TRUE(TakeError("UpdateRanking ignored on mobile"));
}

TEST_F(ScoreBoardTest, CancelClosesTheBoardOnceAndReturnsToTheMenu)
{
    OpenBoard();
    changes.clear();
    Hit(Key::Backspace);
    // Sent while the board is already closing. A second entry in the list of changes would show
    // that it was handled too.
    Hit(Key::Backspace);
    RunFrames(100);
    EXPECT_THAT(changes, ElementsAre(TITLE_MAIN_MENU));
    EXPECT_EQ(ShownMode(), "");
    EXPECT_FALSE(Find("board"));
    EXPECT_TRUE(TakeError("UpdateRanking ignored on mobile"));
}

TEST_F(ScoreBoardTest, AnOwnRowBeyondTheTopTenTakesTheLastPlaceAndWhatCannotBeDrawnIsLeftOut)
{
    OpenBoard();
    ScoreBoard::Rows top;
    // Twelve rivals are more than the ten places. With a row of one's own at rank 57 only nine of
    // them fit.
    for (int rank = 1; rank <= 12; ++rank)
        top.push_back({.rank = rank, .score = "100", .soulCount = "5", .name = "rival"});
    // Two things that cannot be drawn: a sign in the score that has no picture, which causes the
    // error taken below, and a hero index without an icon.
    const SScoreInfo own{.rank = 57, .score = "9?9", .soulCount = "3", .name = "me", .heroIndex = 7};
    FindOfType<ScoreBoard>()->OnRankingRetreived(0, top, {own});
    EXPECT_TRUE(TakeError("Returning null for index"));

    const std::vector<ScoreInfo*> rows = FindAllOfType<ScoreInfo>();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[8]->m_nameUIText->text, "rival");
    EXPECT_EQ(rows[9]->m_nameUIText->text, "me");

    // Counts the glyphs of one name whose x is within 0.01 of a column. The rivals' scores contain
    // no 9, so the nines found in the score column are from the own row.
    const auto glyphsAt = [](const std::string& name, float x) {
        return std::ranges::count_if(FindAllOfType<SpriteRenderer>(), [&](const SpriteRenderer* glyph) {
            return glyph->gameObject.name == name && std::abs(glyph->transform.Position().x - x) < 0.01f;
        });
    };
    // Digits stand 0.2 apart, so the two nines at 1.2 and 0.8 leave the place at 1.0 empty: the
    // sign is skipped but keeps its width.
    EXPECT_EQ(glyphsAt("9", 1.2f), 1) << "the last digit of the score";
    EXPECT_EQ(glyphsAt("9", 0.8f), 1) << "the first, with a gap for the sign between";
    EXPECT_EQ(glyphsAt("5", -6.3f), 1) << "rank 57, right-aligned";
    // Nine rivals rode the first hero; the unknown one has no icon.
    EXPECT_EQ(glyphsAt("zivuvir", 5.2f) + glyphsAt("girl", 5.2f), 9);
    EXPECT_TRUE(TakeError("UpdateRanking ignored on mobile"));
}

} // namespace
} // namespace lf
