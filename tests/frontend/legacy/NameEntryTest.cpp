/*
 * Drives the name entry scene by keys, taps and a playtest script, and checks the typed name, the
 * saved row and what the scene shows of the run. Open writes the run's results into the prefs,
 * loads the scene and keeps its SaveScoreManager in grid, which the other helpers and the tests
 * then read. A submitted name is followed through to the title scene. One further test leaves the
 * scene out and checks which rows ScoreManager writes to the prefs.
 */
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/graphics/SpriteRenderer.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/ranking/legacy/SaveScoreInfoView.h"
#include "frontend/ranking/legacy/SaveScoreManager.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using namespace CustomPlayerPrefs;

class NameEntryTest : public EngineTest {
protected:
    // The prefs are filled before the load, so that the scene finds the run's results when it
    // starts. ASSERT_TRUE works only in a function that returns void, so the grid is handed over
    // through the member.
    void Open(std::string_view score = "1234", int mode = 0)
    {
        SetString(PrefKey::SCORE, score);
        SetString(PrefKey::SCOREITEMCOUNTALL, "77");
        SetInt(PrefKey::GAMEMODE, mode);
        SetInt(PrefKey::HEROINDEX, 1);
        world.LoadSceneNow("nameEntry");
        RunFrames(2);
        grid = Find<SaveScoreManager>("SaveScore");
        ASSERT_TRUE(grid);
    }

    void Type(std::initializer_list<Key> keys)
    {
        for (const Key key : keys) {
            Tap(key);
            RunFrames(3);
        }
    }

    // The column counts from 0 at the left; the row is 0 at the top and falls to -2 on the digit
    // row.
    std::pair<int, int> Cell() const { return {grid->SelecterX(), grid->SelecterY()}; }

    Ref<SaveScoreManager> grid;
};

TEST_F(NameEntryTest, TheMarkerWrapsOnEachRowAndReachesOkOnlySideways)
{
    // Letter rows have columns 0 to 12; the digit row has 0 to 9 and OK at 10. Left, Left, Down,
    // Down goes through column 11, which has no digit below it, and lands on 9 rather than on OK.
    const struct {
        std::vector<Key> keys;
        std::pair<int, int> cell;
    } cases[] = {
        {{Key::Left}, {12, 0}},
        {{Key::Up}, {0, 0}},
        {{Key::Down, Key::Down, Key::Left}, {10, -2}},
        {{Key::Down, Key::Down, Key::Left, Key::Right}, {0, -2}},
        {{Key::Left, Key::Left, Key::Down, Key::Down}, {9, -2}},
        {{Key::Down, Key::Down, Key::Left, Key::Up}, {10, -1}},
    };
    // Opening the scene anew puts the marker back at (0, 0), where every listed walk begins.
    for (const auto& [keys, cell] : cases) {
        Open();
        for (const Key key : keys)
            Type({key});
        EXPECT_EQ(Cell(), cell) << keys.size() << " keys";
    }
    // The digit row has wider steps than the letters, and up from OK is the letter above it.
    Open();
    Type({Key::Down, Key::Down, Key::Left});
    const float okX = grid->m_selecter->transform.Position().x;
    Type({Key::Right});
    EXPECT_NEAR(okX - grid->m_selecter->transform.Position().x, 10 * 0.7f, 1e-4f);
    // Left wraps from column 0 back to OK, and Up leads to column 10 of the second row. That row
    // starts at n, so the letter is x.
    Type({Key::Left, Key::Up, Key::Enter});
    EXPECT_EQ(grid->Name(), "x");
}

TEST_F(NameEntryTest, ABlockedMoveSkipsTheSelectOfItsFrame)
{
    Open();
    // Up is blocked on the top row. No RunFrames stands between the two taps, so the Enter comes
    // in together with the blocked move and is dropped; the later Enter, sent alone, types the a.
    Tap(Key::Up);
    Tap(Key::Enter);
    RunFrames(3);
    EXPECT_EQ(grid->CaretIndex(), 0);
    Tap(Key::Enter);
    RunFrames(3);
    EXPECT_EQ(grid->Name(), "a");
}

TEST_F(NameEntryTest, AScriptedNameIsSubmittedUpToItsFirstBlankAndTheTitleFollows)
{
    Open("98765", 3);
    // Types a and b, takes the b back, then types c in its place.
    Type({Key::Enter, Key::Right, Key::Enter, Key::Backspace, Key::Right, Key::Enter});
    EXPECT_EQ(grid->Name(), "ac");
    RunFrames(100); // till the cover is gone
    // The marker is on column 2. Two steps down keep that column, and three to the left pass 1 and
    // 0 and wrap to OK.
    Type({Key::Down, Key::Down, Key::Left, Key::Left, Key::Left, Key::Enter});
    EXPECT_TRUE(grid->IsStopKey());
    const SScoreInfo& row = grid->SavedInfo();
    EXPECT_EQ(row, (SScoreInfo{.isSetting = 1,
                               .mode = 3,
                               .rank = 1,
                               .score = "98765",
                               .soulCount = "77",
                               .name = "ac",
                               .heroIndex = 1}));
    const int frames = RunUntil([] { return ActiveSceneName() == "title"; }, 300);
    EXPECT_GT(frames, 90) << "the cover fades in first";
}

TEST_F(NameEntryTest, ANinthLetterIsRefusedAndSelectGoesToOk)
{
    Open();
    for (int i = 0; i < SaveScoreManager::NAME_MAX_NUM; ++i)
        Type({Key::Enter});
    Type({Key::Enter});
    EXPECT_EQ(grid->Name(), "aaaaaaaa");
    // The marker has to reach OK on the ninth press. Had the eighth already moved it, the ninth
    // would have submitted the name and stopped the keys.
    EXPECT_EQ(Cell(), std::pair(SaveScoreManager::CONFIRM_CELL_X, SaveScoreManager::ROW_NUMBER));
    EXPECT_FALSE(grid->IsStopKey());
}

TEST_F(NameEntryTest, AFingerPicksCellsAndATapOnTheNameTakesOneBack)
{
    Open();
    const auto cellPlace = [](float x, float y) {
        // Main camera: x -5.25 to 5.25, y 8 down to -6.
        return Vec2((x + 5.25f) / 10.5f, (8 - y) / 14);
    };
    // Letters lie 0.62 apart and rows 0.8 apart, starting from (-3.72, -1.3). Column 12 of the
    // second row is therefore at (3.72, -2.1), which is about (0.854, 0.721) on the screen.
    TapAt(cellPlace(-3.72f + 12 * 0.62f, -1.3f - 0.8f)); // z
    RunFrames(3);
    TapAt(cellPlace(-3.72f + 0.7f, -1.3f - 1.6f)); // 2
    RunFrames(3);
    TapAt(cellPlace(0, -1.3f + 0.4f)); // between two rows
    RunFrames(3);
    EXPECT_EQ(grid->Name(), "z2");
    TapAt(cellPlace(0.4f, 0.2f));
    RunFrames(3);
    EXPECT_EQ(grid->Name(), "z ") << "a letter taken back leaves a blank";
}

TEST_F(NameEntryTest, TheRunShowsWithinItsSlotsAndOnlyPicturesThatExist)
{
    const struct {
        const char* score;
        int mode;
        std::string shown;
        bool hasModePicture;
    } cases[] = {
        {"1234", 0, "1234", true},
        {"123456789012345678", 4, "99999999999999", true},
        {"5000", 7, "5000", false},
    };
    for (const auto& [score, mode, shown, hasModePicture] : cases) {
        Open(score, mode);
        const Ref<SaveScoreInfoView> view = Find<SaveScoreInfoView>("SaveScore");
        // The view counts ranks from 0, while the saved row counts them from 1.
        EXPECT_EQ(view->Rank(), 0) << "an empty table takes any score first";
        std::string glyphs;
        for (const Ref<SpriteRenderer>& glyph : view->ScoreGlyphs()) {
            // Slots that the score does not fill hold no glyph. Each glyph object is named after
            // its digit, so the names joined in slot order spell the score.
            if (glyph)
                glyphs += glyph->gameObject.name;
        }
        EXPECT_EQ(glyphs, shown);
        EXPECT_TRUE(view->m_rankPic[0]->IsActive());
        EXPECT_TRUE(view->m_heroPic[1]->IsActive());
        const bool anyMode = std::ranges::any_of(
            view->m_modePic, [](const Ref<GameObject>& picture) { return picture->IsActive(); });
        EXPECT_EQ(anyMode, hasModePicture) << score;
    }
}

TEST(NameEntryScriptTest, APlaytestScriptSignsTheRunAndItsScoreReachesTheBoard)
{
    const playtest::Report report = playtest::Run({.scene = "nameEntry",
                                                   .ints = {{PrefKey::GAMEMODE, 4}},
                                                   .texts = {{PrefKey::SCORE, "4242"}},
                                                   .frames = 600,
                                                   .until = "title",
                                                   // "an", then down to the digits and round to OK
                                                   .script = "10 tap Z\n14 tap Down\n18 tap Z\n"
                                                             "22 tap Down\n26 tap Left\n30 tap Return\n"});
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.scenes, (std::vector<std::string>{"nameEntry", "title"}));
    EXPECT_EQ(report.TextSetting("4_SCORE"), "4242");
}

// The rank ends the key and a word for the mode begins it. The first row is not marked as set, so
// its keys still read as the defaults 0 and an empty text; the second one is written, with nothing
// before the underscore.
TEST_F(NameEntryTest, OnlyARowEnteredOnThisDeviceJoinsItsTable)
{
    auto& cache = NewObject("Ranks").AddComponent<ScoreManager>();
    cache.SaveScoreBoard(2, {.isSetting = 0, .mode = 3, .score = "5", .name = "nobody"});
    cache.SaveScoreBoard(3, {.isSetting = 1, .mode = 9, .score = "7", .name = "stray"});
    EXPECT_EQ(GetInt("NOVICE_SCORE_INFO_SET_RANK_2"), 0);
    EXPECT_EQ(GetString("NOVICE_SCORE_INFO_NAME_RANK_2"), "");
    EXPECT_EQ(GetString("_SCORE_INFO_NAME_RANK_3"), "stray") << "a mode with no word of its own";
}

} // namespace
} // namespace lf
