/*
 * Opens the pause menu in the play scene by key, by touch or by direct calls, and checks which
 * pieces are drawn, which entry is lit and where a choice leads. The helpers look the menu, the
 * hero's control and the game UI up by name and turn presses and touches into input followed by a
 * few frames. The later tests put scores into the settings before the scene loads, open a form,
 * and read the figures back from the menu. Leaderboard rows are fed in by raising the platform
 * manager's event by hand.
 */
#include "frontend/pause/PauseMenu.h"

#include "core/platform/PlatformManager.h"
#include "core/sprites/ToggleSprite.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/HeroControl.h"
#include "player/hud/InGameUI.h"
#include "scenes/play/HudObjects.h"
#include "scenes/play/PauseMenuObject.h"
#include "support/PlayTest.h"
#include "support/Reading.h"

#include <algorithm>
#include <limits>

namespace lf {
namespace {

class PauseMenuTest : public PlayTest {
protected:
    // Looked up afresh on each call, so the reference still fits after a test has loaded the scene
    // again.
    PauseMenu& Menu() { return *Find<PauseMenu>("PauseMenu"); }
    HeroControl& Control() { return *Find<HeroControl>("Hero"); }
    bool Shows(const char* piece) { return IsDrawn(*Menu().FindChild(piece)); }
    bool IsLeaving() { return Find<InGameUI>("InGameUI")->GetIngameUIState() == InGameUI::CLOSE_DOOR; }

    // Joins the names of all lit entries. Comparing the result with a single name therefore also
    // proves that no other entry is lit.
    std::string LitEntries()
    {
        std::string names;
        for (const ToggleSprite* entry : Menu().gameObject.GetComponentsInChildren<ToggleSprite>())
            names += entry->GetCurrentState() ? entry->gameObject.name : "";
        return names;
    }

    void Hit(Key key)
    {
        Tap(key);
        RunFrames(3);
    }

    // Takes an area in world units and taps the screen place of its centre.
    void Touch(const Rect& area)
    {
        TapAt(PlaceOf(area.Centre()));
        RunFrames(4);
    }
};

TEST_F(PauseMenuTest, KeysWalkRoundTheEntriesAndChooseOne)
{
    // The marker is drawn only with a pad connected; the touch test goes without one and expects
    // it hidden.
    ConnectPad();
    LoadEmptyField();
    Hit(Key::Escape);
    ASSERT_TRUE(Control().IsPaused()) << "the opening press must not choose as well";
    EXPECT_TRUE(Shows("resume") && Shows("marker") && !Shows("continue") && !Shows("no_lives"));
    // The walk starts on resume: Up wraps to exit, Down wraps back to resume, and the next Down
    // reaches restart.
    for (const auto& [key, lit] :
         {std::pair{Key::Up, "exit"}, {Key::Down, "resume"}, {Key::Down, "restart"}}) {
        Hit(key);
        EXPECT_EQ(LitEntries(), lit);
    }

    Hit(Key::Backspace);
    EXPECT_FALSE(Control().IsPaused());
    RunFrames(10);
    for (const GameObject* piece : Menu().gameObject.Children())
        EXPECT_FALSE(piece->IsActive() && IsDrawn(*piece)) << piece->name;

    Hit(Key::Escape);
    // The menu was closed on restart, yet one step up must reach exit, so a reopened menu has to
    // start from its first entry again.
    Hit(Key::Up);
    Hit(Key::Enter);
    RunUntil([] { return ActiveSceneName() == "title"; }, 200);
}

TEST_F(PauseMenuTest, AFingerPausesResumesAndRestarts)
{
    LoadEmptyField();
    Touch(kPauseButtonArea);
    ASSERT_TRUE(Control().IsPaused());
    EXPECT_FALSE(Shows("marker"));
    Touch(kPauseEntryAreas[PauseMenu::kResumeOrContinue]);
    ASSERT_FALSE(Control().IsPaused());

    Touch(kPauseButtonArea);
    Touch(kPauseEntryAreas[PauseMenu::kRestart]);
    EXPECT_EQ(LitEntries(), "restart");
    // A restart ends in gameScene again, so the name alone would not show that anything was
    // loaded. The count of loads does.
    const auto loads = world.ScenesLoaded();
    RunUntil([&] { return world.ScenesLoaded() > loads; }, 200);
    EXPECT_EQ(ActiveSceneName(), "gameScene");
}

TEST_F(PauseMenuTest, TheGameOverFormOffersAContinue)
{
    ConnectPad();
    LoadEmptyField();
    // This opens the game-over form, whose first entry is continue in place of resume.
    Control().StartPause();
    RunFrames(3);
    EXPECT_TRUE(Shows("continue") && Shows("no_lives") && !Shows("resume"));
    EXPECT_EQ(LitEntries(), "continue");
    Hit(Key::Escape);
    EXPECT_FALSE(Control().IsPaused());
}

TEST_F(PauseMenuTest, AClosedMenuHearsNothing)
{
    ConnectPad();
    LoadEmptyField();
    Menu().ShowMenu(PauseMenu::kPauseForm);
    // Opening twice must not make the menu listen twice: a doubled Down would go from resume past
    // restart to exit.
    Menu().ShowMenu(PauseMenu::kPauseForm);
    Hit(Key::Down);
    EXPECT_EQ(LitEntries(), "restart") << "one press is one step, however often the menu was opened";
    Menu().HideMenu();
    Hit(Key::Z);
    EXPECT_FALSE(IsLeaving());
    // A pad that is reported while the menu is hidden must not bring the marker up.
    Menu().ControllerStatusChange(true);
    RunFrames(2);
    EXPECT_FALSE(Shows("marker"));
}

TEST_F(PauseMenuTest, ANewBestIsSubmittedToItsOwnModeAndOtherModesAreIgnored)
{
    settings.SetString(PrefKey::SCORE, "4200");
    BeginLoading({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_NOVICE}});
    RunFrames(); // no row has come yet
    Menu().ShowMenu(PauseMenu::kPauseForm);
    RunFrames(10);
    EXPECT_EQ(settings.GetString(SScoreInfo::ScoreKey(EnvValue::GAME_MODE_NOVICE)), "4200");
    EXPECT_NE(settings.GetString(SScoreInfo::ScoreKey(EnvValue::GAME_MODE_ARCADE)), "4200");

    // This row belongs to another mode than the run. If it were taken, the menu would show 999,999
    // and rank 7 instead of the run's own 4,200 and rank 1.
    const std::vector<SScoreInfo> rows{{.mode = EnvValue::GAME_MODE_ARCADE, .rank = 7, .score = "999999"}};
    PlatformManager::Instance().OnGetUsersResult.Raise(true, rows);
    EXPECT_EQ(Reading(*Menu().m_scoreObject), "4,200");
    EXPECT_EQ(Reading(*Menu().m_rankObject), "1");
    EXPECT_EQ(settings.GetString(PrefKey::HIGHSCORE), "4200");
}

TEST_F(PauseMenuTest, CoopShowsItsOwnBestAndSubmitsNothing)
{
    EnvValue::IS_COOP_MODE = true;
    const std::string arcadeBest = SScoreInfo::ScoreKey(EnvValue::GAME_MODE_ARCADE);
    settings.SetString(arcadeBest, "9000");
    // The two bests differ, so a reading of 700 can only come from the co-op one. The arcade best
    // must still be 9000 afterwards.
    settings.SetString(PrefKey::COOPHIGHSCORE, "700");
    LoadEmptyField({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_LOCALCOOP}});
    Control().CoopPause();
    RunFrames(10);
    EXPECT_EQ(Reading(*Menu().m_scoreObject), "700");
    EXPECT_EQ(settings.GetString(arcadeBest), "9000");
}

// Both forms write the best as the result screen and the leaderboards do, and the longest one there can
// be still clears its caption.
TEST_F(PauseMenuTest, BothFormsGroupTheBestInThreesAndTheLongestClearsItsCaption)
{
    constexpr float kFigurePitch = 0.23f;
    const struct {
        const char* stored;
        const char* shown;
    } kBests[] = {{"0", "0"},
                  {"15844", "15,844"},
                  {"12345678901234", "12,345,678,901,234"},
                  {"123456789012345678", "99,999,999,999,999"}};
    // Rising, since a best is never lowered.
    for (const auto& [stored, shown] : kBests) {
        // Each form gets a freshly loaded scene with the same stored best.
        for (const int form : {PauseMenu::kPauseForm, PauseMenu::kGameOverForm}) {
            SCOPED_TRACE(testing::Message() << "form " << form << ", " << stored);
            settings.SetString(SScoreInfo::ScoreKey(EnvValue::GAME_MODE_ARCADE), stored);
            BeginLoading({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_ARCADE}});
            RunFrames(10);
            Menu().ShowMenu(form);
            RunFrames(10);
            EXPECT_EQ(Reading(*Menu().m_scoreObject), shown);

            // A digit's figure spans about its pitch.
            float leftmost = std::numeric_limits<float>::max();
            for (const GameObject* cell : Menu().m_scoreObject->Children()) {
                // Cells that are not drawn are passed over, as they would otherwise count towards
                // the left edge.
                if (IsDrawn(*cell))
                    leftmost = std::min(leftmost, cell->transform.Position().x);
            }
            // Positions are the centres of the figures, so half a pitch, 0.115, leads to the left
            // edge of the first one.
            leftmost -= kFigurePitch / 2;
            const SpriteRenderer& caption = *Menu().m_scoreLabel->gameObject.GetComponent<SpriteRenderer>();
            // The right edge of the caption is its position plus the picture's right bound, scaled
            // by the length of the world matrix's x axis.
            const float captionEnd =
                caption.transform.Position().x +
                caption.material.picture->bounds.Max().x * Length(caption.transform.LocalToWorld().x);
            EXPECT_GT(leftmost, captionEnd);
        }
    }

    // This row is of the mode being played, so its rank is taken over, and it is grouped in threes
    // like the scores.
    const std::vector<SScoreInfo> rows{{.mode = EnvValue::GAME_MODE_ARCADE, .rank = 1234, .score = "7"}};
    PlatformManager::Instance().OnGetUsersResult.Raise(true, rows);
    EXPECT_EQ(Reading(*Menu().m_rankObject), "1,234");
}

} // namespace
} // namespace lf
