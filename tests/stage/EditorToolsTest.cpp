/*
 * Drives the stage design tools mostly as a user would, by clicks, Backspace and typed text, then
 * compares the tools' documents, the files in the store folder, the message labels and the log
 * with what is expected. The fixture's references to the tools are set when a test opens the tool
 * scene, so they are usable only after that. Saved files are parsed back and compared as whole
 * lists, which also catches changes to entries that were not edited. Separate tests cover the XML
 * round trip of the documents and an older spawner that runs without the tool scene.
 */
#include "bosses/warning/WarningDirection.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "stage/StageTest.h"
#include "stage/legacy/BaseSpawner.h"
#include "stage/legacy/EnemyMovePattern.h"
#include "stage/legacy/StageGenerator.h"
#include "stage/tools/MonsterContainer.h"
#include "stage/tools/ToolEnemyMaker.h"
#include "stage/tools/ToolFieldMaker.h"
#include "stage/tools/ToolMoverView.h"
#include "stage/waves/FieldPlayer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>

#include <sys/wait.h>
#include <unistd.h>

namespace lf {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

TEST(ToolDocuments, SurviveARoundTrip)
{
    const StageContainer stage{{{"0", 3, 14, 0, 25}, {"7", 0, 2, 0, 0}}};
    EXPECT_EQ(StageContainer::FromXml(stage.ToXml()).StageInfos, stage.StageInfos);
    EXPECT_THAT(stage.ToXml(), HasSubstr("<StageInfo Index=\"0\">"));
    // The catalogue shares the root's name; without the wave list it is not this document.
    EXPECT_ANY_THROW(StageContainer::FromXml("<StageCollection><EnemyInfos/></StageCollection>"));

    // The first name mixes Korean letters with <, & and >, which have to be escaped in XML to come
    // back unchanged. The second is empty, so an entry with a blank name must survive as well.
    const MonsterContainer monsters{{{"오니 <&>", 30}, {"", 0}}};
    EXPECT_EQ(MonsterContainer::FromXml(monsters.ToXml()).Monsters, monsters.Monsters);
    EXPECT_THAT(monsters.ToXml(), HasSubstr("<Monster name=\""));
}

// The designer's screen, driven by clicks and typing as a designer would.
class EditorToolsTest : public StageTest {
protected:
    // Steps frames until the loading flag is up, because the tools are looked up by object name in
    // the loaded scene. A test that wants the scene to find a particular file at opening has to
    // store it before this call.
    void OpenTool()
    {
        BeginLoading({}, "EnemyTool");
        RunUntil([] { return EnvValue::LOADING_END; });
        fields = Find<ToolFieldMaker>("ToolFieldMaker");
        enemies = Find<ToolEnemyMaker>("ToolEnemyMaker");
        generator = Find<StageGenerator>("StageManager");
    }

    // Taps the spot on the screen where the widget stands instead of calling the widget, so the
    // tap goes to whatever lies at that spot. The two frames give the interface time to react
    // before the caller checks the outcome.
    void Click(const GameObject& widget)
    {
        TapAt(PlaceOf(Vec2(widget.transform.Position())));
        RunFrames(2);
    }
    void Click(std::string_view widget) { Click(*Find(widget)); }

    // Clicks the field, erases what it holds with Backspace, and types `text`.
    void Fill(std::string_view field, std::string_view text)
    {
        Click(field);
        // The length is read once, before anything is erased, so the shrinking text does not end
        // the loop early: a field holding "Goblin" gets six Backspaces. Frames run after each tap
        // so that the presses arrive one by one.
        for (std::size_t left = Find<TextInput>(field)->Text().size(); left > 0; --left) {
            Tap(Key::Backspace);
            RunFrames(2);
        }
        engine.input.Post(TextEvent{std::string(text)});
        RunFrames();
    }

    std::string Stored(const char* file) const { return ReadFile(engine.storeFolder.PathOf(file)); }
    void Store(const char* file, std::string_view text) const
    {
        WriteFileAtomically(engine.storeFolder.PathOf(file), text);
    }

    // Returns the index of the first entry with this name. When there is none the result equals
    // the number of entries, so a caller has to compare it with the size before using it as an
    // index.
    static int EntryOf(const EnemyContainer& catalogue, std::string_view name)
    {
        const auto& entries = catalogue.EnemyInfos;
        return static_cast<int>(std::ranges::find(entries, name, &EnemyInfo::EnemyName) - entries.begin());
    }

    Ref<ToolFieldMaker> fields;
    Ref<ToolEnemyMaker> enemies;
    Ref<StageGenerator> generator;
};

TEST_F(EditorToolsTest, AWaveEntryIsEditedSavedLoadedAgainAndPlayed)
{
    OpenTool();
    Click("Waves Stage 3");
    std::vector<SEFieldInfo> expected = SEFieldContainer::FromXml(LoadText("Stage3Field")).SEFieldInfos;
    ASSERT_EQ(fields->EntryButtons().size(), expected.size());

    Click(*fields->EntryButtons()[2]);
    EXPECT_EQ(Find<TextInput>("Waves name")->Text(), expected[2].EnemyName);
    Fill("Waves count", "9");
    Fill("Waves move", "24");
    Click("Waves stop spawn");
    Click("Waves Save");

    // The same three edits are made by hand in the list read earlier. Comparing whole lists then
    // proves that the remaining fields of entry 2 and the other entries came through the save
    // untouched.
    expected[2].SpawnCount = 9;
    expected[2].MoveType = 24;
    expected[2].IsStopSpawn = !expected[2].IsStopSpawn;
    EXPECT_EQ(SEFieldContainer::FromXml(Stored("Stage3Field.xml")).SEFieldInfos, expected);
    EXPECT_EQ(fields->Document().SEFieldInfos, expected);

    // Leaving for another stage and coming back replaces the list and the fields, so the 9 read
    // below comes from the saved document and is not left over from typing.
    Click("Waves Stage 4");
    Click("Waves Stage 3");
    Click(*fields->EntryButtons()[2]);
    EXPECT_EQ(Find<TextInput>("Waves count")->Text(), "9");
    EXPECT_EQ(Find<Toggle>("Waves stop spawn")->isOn, expected[2].IsStopSpawn);

    // Start plays the game's own list from the typed entry.
    Fill("Waves from", "2");
    Click("Waves Start");
    // The result of RunUntil is compared with its own limit: below 400 means that an enemy
    // appeared before the frames ran out.
    EXPECT_LT(RunUntil([] { return EnemyCount() > 0; }, 400), 400);
}

TEST_F(EditorToolsTest, AnEnemyIsEditedSavedLoadedAgainAndTried)
{
    OpenTool();
    EnemyContainer expected = EnemyContainer::FromXml(LoadText("Enemies"));
    const int goblin = EntryOf(expected, "Goblin");
    // EntryOf gives the size for a missing name, so this stops the test before the index is used
    // on the buttons.
    ASSERT_LT(goblin, std::ssize(expected.EnemyInfos));

    Click(*enemies->EntryButtons()[goblin]);
    Fill("Enemy hp", "777");
    Fill("Enemy size", "1.5");
    Click("Enemy clears bullets");
    Click("Enemy Save");

    EnemyInfo& edited = expected.EnemyInfos[goblin];
    edited.EnemyHP = 777;
    edited.enemySize = 1.5f;
    edited.isClearScreen = !edited.isClearScreen;
    EXPECT_EQ(EnemyContainer::FromXml(Stored("Enemies.xml")).EnemyInfos, expected.EnemyInfos);
    EXPECT_EQ(enemies->Document().EnemyInfos, expected.EnemyInfos);
    ASSERT_EQ(enemies->EntryButtons().size(), expected.EnemyInfos.size());

    // Another entry is selected first so that the fields lose the typed values; 777 and 1.5 can
    // then come back only from the catalogue.
    Click(*enemies->EntryButtons()[0]);
    Click(*enemies->EntryButtons()[goblin]);
    EXPECT_EQ(Find<TextInput>("Enemy hp")->Text(), "777");
    EXPECT_EQ(Find<TextInput>("Enemy size")->Text(), "1.5");

    Click("Enemy Try");
    const std::vector<EnemyBase*> tried = FindAllOfType<EnemyBase>();
    ASSERT_EQ(tried.size(), 1);
    // Outside co-op the hit points are taken as typed, and the size of 1.5 becomes the scale on
    // all three axes.
    EXPECT_EQ(tried[0]->GetHp(), 777);
    EXPECT_EQ(tried[0]->transform.LocalScale(), Vec3(1.5f));
}

TEST_F(EditorToolsTest, ANewNameIsAddedAndAnEmptyOneRefused)
{
    OpenTool();
    const std::size_t count = enemies->Document().EnemyInfos.size();
    Click(*enemies->EntryButtons()[0]);
    Fill("Enemy name", "");
    Click("Enemy Save");
    EXPECT_TRUE(WasLogged("이름을 적어라."));
    EXPECT_FALSE(std::filesystem::exists(engine.storeFolder.PathOf("Enemies.xml.tmp")));

    // Save looks an entry up by the typed name, not by the selection, so an unknown name is
    // appended and entry 0 is not renamed. The other fields still hold the values of entry 0,
    // which is why the new entry's hit points are compared with those of the first.
    Fill("Enemy name", "Moth King");
    Click("Enemy Save");
    const auto& entries = EnemyContainer::FromXml(Stored("Enemies.xml")).EnemyInfos;
    ASSERT_EQ(entries.size(), count + 1);
    EXPECT_EQ(entries.back().EnemyName, "Moth King");
    EXPECT_EQ(entries.back().EnemyHP, entries.front().EnemyHP);
}

TEST_F(EditorToolsTest, ACatalogueThatCannotBeReadIsNotSavedOver)
{
    // The text breaks off inside an element, so parsing fails. It is stored before the scene opens
    // because the catalogue is loaded at opening.
    Store("Enemies.xml", "<StageCollection><EnemyInfos><EnemyInfo>");
    OpenTool();
    EXPECT_TRUE(WasLogged("the enemy catalogue cannot be loaded"));
    EXPECT_TRUE(enemies->EntryButtons().empty());
    EXPECT_EQ(Find<Label>("Catalogue page")->text, "not loaded");
    // With no catalogue there is no entry to click that would fill the fields, so they are typed
    // one by one; otherwise Try would have no numbers to read.
    for (const auto& [field, text] : {std::pair{"Enemy name", "Doll"},
                                      {"Enemy type", "0"},
                                      {"Enemy move", "4"},
                                      {"Enemy attack", "0"},
                                      {"Enemy wait", "90"},
                                      {"Enemy hp", "18"},
                                      {"Enemy souls", "1"},
                                      {"Enemy size", "1"}})
        Fill(field, text);
    Click("Enemy Save");
    // The unreadable text must still be there character for character: Save may not replace a file
    // whose contents it could not load, or the entries in it would be lost.
    EXPECT_EQ(Stored("Enemies.xml"), "<StageCollection><EnemyInfos><EnemyInfo>");
    Click("Enemy Try");
    EXPECT_EQ(EnemyCount(), 1) << "trying needs no catalogue";
}

TEST_F(EditorToolsTest, ATriedEnemyInCoopHasHalfAsManyHitPointsMoreEveryTime)
{
    EnvValue::IS_COOP_MODE = true;
    OpenTool();
    Click(*enemies->EntryButtons()[0]);
    Fill("Enemy hp", "20");
    Click("Enemy Try");
    Click("Enemy Try");
    // 20 hit points become 20 * 1.5 = 30. The second try gives 30 again and not 45, so the raise
    // is worked out from the typed value and does not build up in the fields or the catalogue.
    EXPECT_THAT(FindAllOfType<EnemyBase>(), ElementsAre(testing::Property(&EnemyBase::GetHp, 30.0f),
                                                        testing::Property(&EnemyBase::GetHp, 30.0f)));
}

TEST_F(EditorToolsTest, OpeningADocumentRemovesTheDraftsOfSavesThatWereKilled)
{
    // Yields a process id whose owner has ended, to be put into the draft's name. The child leaves
    // through _exit so that it runs none of the exit handlers and flushes none of the buffers
    // inherited from the test. Without waitpid it would stay a zombie, and its id would still
    // count as existing.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string draft = engine.storeFolder.PathOf(fmt::format("Enemies.xml.{}.tmp", gone));
    Store(fmt::format("Enemies.xml.{}.tmp", gone).c_str(), "<StageCollection>");
    OpenTool();
    EXPECT_FALSE(std::filesystem::exists(draft));
    // The draft holds only an opening tag, so a filled catalogue shows that it was not loaded in
    // place of the real document.
    EXPECT_FALSE(enemies->Document().EnemyInfos.empty());
}

TEST_F(EditorToolsTest, AMistakeIsLoggedAndChangesNothing)
{
    OpenTool();
    // No stage has been chosen yet, so there is no list to add to. The tool must refuse and not
    // create a file for some default stage.
    Click("Waves Add");
    EXPECT_TRUE(WasLogged("load a stage's wave list first"));
    EXPECT_FALSE(std::filesystem::exists(engine.storeFolder.PathOf("Stage2Field.xml")));

    Click("Waves Stage 3");
    const std::string stage3 = Stored("Stage3Field.xml");
    Click(*fields->EntryButtons()[1]);
    Fill("Waves count", "x9");
    Click("Waves Save");
    EXPECT_TRUE(WasLogged("count: \"x9\" is not a whole number"));
    Click(*enemies->EntryButtons()[0]);
    Fill("Enemy size", "big");
    Click("Enemy Try");
    EXPECT_TRUE(WasLogged("size: \"big\" is not a number"));
    EXPECT_EQ(EnemyCount(), 0);
    // What the game would leave out is neither tried nor saved.
    const std::string catalogue = Stored("Enemies.xml");
    // The size is made valid again so that the souls are the one thing left to refuse. 2147483647
    // is the largest 32-bit signed integer: it can still be read as a whole number, so it is the
    // range check that has to stop it.
    Fill("Enemy size", "1");
    Fill("Enemy souls", "2147483647");
    Click("Enemy Try");
    EXPECT_TRUE(WasLogged("souls: 2147483647 is outside 0 to 1000"));
    EXPECT_EQ(EnemyCount(), 0);
    Click("Enemy Save");
    EXPECT_TRUE(WasLogged("the enemy is not saved: souls: 2147483647"));
    EXPECT_EQ(Stored("Enemies.xml"), catalogue);

    // A list that cannot be read leaves the one that was loaded, and saving still writes that one.
    Store("Stage4Field.xml", "<FieldCollection><SEFieldInfos>");
    Click("Waves Stage 4");
    EXPECT_TRUE(WasLogged("the wave list of stage 4 cannot be loaded"));
    // The failed load keeps stage 3 as the current stage and entry 1 as the selection. The count
    // of 5 typed next therefore goes into entry 1 of Stage3Field.xml, while the broken stage 4
    // file stays as it was.
    EXPECT_EQ(fields->NowStage(), 3);
    Fill("Waves count", "5");
    Click("Waves Save");
    EXPECT_EQ(Stored("Stage4Field.xml"), "<FieldCollection><SEFieldInfos>");
    EXPECT_EQ(SEFieldContainer::FromXml(Stored("Stage3Field.xml")).SEFieldInfos[1].SpawnCount, 5);

    // Another list drops the selection, so Save cannot write into an entry that was never chosen.
    Click("Waves Stage 5");
    EXPECT_EQ(fields->SelectedIndex(), ToolFieldMaker::INVALID_INDEX);
    const std::string stage5 = Stored("Stage5Field.xml");
    Click("Waves Save");
    EXPECT_EQ(Stored("Stage5Field.xml"), stage5);
    // Stage 3's file differs from the copy taken at the start because of the count of 5 saved
    // above.
    EXPECT_NE(Stored("Stage3Field.xml"), stage3);
}

TEST_F(EditorToolsTest, AStartOutsideTheGamesListIsRefusedAndTheLastGoodOneKept)
{
    OpenTool();
    // The edited list grows past the game's own, which is what Start plays.
    Click("Waves Stage 3");
    // The added entry goes into the edited list alone; GameListLength still reports the game's own
    // length, so the two now differ by one.
    Click(*fields->EntryButtons()[0]);
    Click("Waves Add");
    const int gameLength = ToolFieldMaker::GameListLength(3);
    ASSERT_EQ(std::ssize(fields->EntryButtons()), gameLength + 1);

    // Entries are numbered from 0, so gameLength is the first index past the game's list, although
    // the edited list does have an entry there. The other value checks the lower end.
    for (const std::string& start : {fmt::format("{}", gameLength), std::string("-1")}) {
        Fill("Waves from", start);
        Click("Waves Start");
        EXPECT_TRUE(WasLogged(fmt::format("the game's list of stage 3 has no entry {}", start)));
        // Gives a wave that was started by mistake time to bring out an enemy before the count is
        // taken.
        RunFrames(200);
        EXPECT_EQ(EnemyCount(), 0) << start;
    }
    // A field that only looks empty is empty too.
    for (const char* empty : {"", "  "}) {
        // A blank start is accepted and means entry 0, unlike the refused starts above, which
        // began nothing.
        Fill("Waves from", empty);
        Click("Waves Start");
        EXPECT_THAT(Find<Label>("Waves message")->text, testing::EndsWith("plays from entry 0")) << empty;
    }
    EXPECT_LT(RunUntil([] { return EnemyCount() > 0; }, 400), 400) << "from the first entry, as at first";
}

TEST_F(EditorToolsTest, TheSelectedEntryIsLitUntilAnotherListIsLoaded)
{
    OpenTool();
    Click("Waves Stage 3");
    // Lists the buttons whose colour differs from that of button 0. Button 0 is the reference, so
    // the result makes sense only while entry 0 is not selected; if it were lit, the unlit buttons
    // would be reported instead. That is why the test selects entries 3 and 5.
    const auto lit = [&] {
        std::vector<int> differing;
        const Color plain = fields->EntryButtons()[0]->GetComponent<Button>()->color;
        for (int k = 0; k < std::ssize(fields->EntryButtons()); ++k) {
            if (fields->EntryButtons()[k]->GetComponent<Button>()->color != plain)
                differing.push_back(k);
        }
        return differing;
    };
    EXPECT_THAT(lit(), ElementsAre());
    Click(*fields->EntryButtons()[3]);
    EXPECT_THAT(lit(), ElementsAre(3));
    Click(*fields->EntryButtons()[5]);
    EXPECT_THAT(lit(), ElementsAre(5));
    Fill("Waves count", "2");
    Click("Waves Save");
    EXPECT_THAT(lit(), ElementsAre(5)) << "saving reloads the same list";
    Click("Waves Stage 4");
    EXPECT_THAT(lit(), ElementsAre());
}

TEST_F(EditorToolsTest, TheEntryButtonsComeFortyToARow)
{
    SEFieldContainer list;
    // 41 entries are one more than a row holds, so the last button has to start a second row.
    list.SEFieldInfos.resize(41, {.EnemyName = "Doll", .SpawnCount = 1});
    Store("Stage2Field.xml", list.ToXml());
    OpenTool();
    Click("Waves Stage 2");
    ASSERT_EQ(fields->EntryButtons().size(), 41);
    // Buttons stand 40 apart, so the row that ends at x = 892 begins at 892 - 39 * 40 = -668.
    // Button 40 returns to that x and lies 45 lower, at 515 - 45 = 470.
    EXPECT_EQ(fields->EntryButtons()[39]->transform.LocalPosition(), Vec3(892, 515, 0));
    EXPECT_EQ(fields->EntryButtons()[40]->transform.LocalPosition(), Vec3(-668, 470, 0));
    // Stage 7 has no file name of its own and falls back to the stage 2 file, while stage 5 gets
    // its own.
    EXPECT_EQ(ToolFieldMaker::FieldFile(7), "Stage2Field.xml");
    EXPECT_EQ(ToolFieldMaker::FieldFile(5), "Stage5Field.xml");
}

TEST_F(EditorToolsTest, EveryWaveButtonOfALongListShowsAPageAtATimeAndSelectsOnlyItsEntry)
{
    OpenTool();
    Click("Waves Stage 5");
    const int count = std::ssize(SEFieldContainer::FromXml(LoadText("Stage5Field")).SEFieldInfos);
    ASSERT_GT(count, 2 * ToolFieldMaker::kButtonsPerRow) << "the list should need a second page";
    ASSERT_EQ(std::ssize(fields->EntryButtons()), count);
    EXPECT_EQ(Find<Label>("Waves list")->text, fmt::format("stage 5: 0\u201379 of {}", count));

    for (int k = 0; k < count; ++k) {
        // A page holds 80 entries, two rows of 40. The page is turned when k reaches a multiple of
        // 80, so at k = 80 page 1 must be showing.
        if (k > 0 && k % 80 == 0) {
            Click("Waves >");
            ASSERT_EQ(fields->Page(), k / 80);
        }
        const GameObject& button = *fields->EntryButtons()[k];
        ASSERT_TRUE(button.IsActive()) << k;
        Click(button);
        ASSERT_EQ(fields->SelectedIndex(), k);
        // Clicks go by place, so a button that overlapped a text field could hand it the focus.
        // The check catches a layout in which a row of buttons runs into the inputs.
        for (const char* input : {"Waves name", "Waves count", "Waves wait", "Waves next", "Waves move"})
            ASSERT_FALSE(Find<TextInput>(input)->HasFocus()) << "wave " << k << " lies on " << input;
    }
    // The loop ends on the last page. The expected text and the count of active buttons assume
    // that this is page 1, so they hold for lists of 81 to 160 entries.
    EXPECT_EQ(Find<Label>("Waves list")->text, fmt::format("stage 5: 80\u2013{} of {}", count - 1, count));
    EXPECT_EQ(std::ranges::count_if(fields->EntryButtons(), [](const auto& b) { return b->IsActive(); }),
              count - 80);
    Click("Waves <");
    EXPECT_EQ(fields->Page(), 0);
    EXPECT_TRUE(fields->EntryButtons()[0]->IsActive());
    EXPECT_FALSE(fields->EntryButtons()[80]->IsActive());
}

TEST_F(EditorToolsTest, EveryCatalogueEntryOfALongCatalogueCanBeShownAndLoaded)
{
    EnemyContainer catalogue;
    for (int i = 0; i < 55; ++i) {
        EnemyInfo& entry = catalogue.EnemyInfos.emplace_back();
        entry.Clear();
        entry.EnemyName = fmt::format("Moth{:02}", i);
        // The hit points repeat the index, so the name and the number both tell which entry was
        // loaded into the fields.
        entry.EnemyHP = i;
    }
    Store("Enemies.xml", catalogue.ToXml());
    OpenTool();
    ASSERT_EQ(enemies->EntryButtons().size(), 55);
    for (int i = 0; i < 55; ++i) {
        // Turns pages until the button shows, without assuming how many entries fit on one. The
        // assertion on the page number ends the test if a click turns nothing, since the loop
        // would otherwise run for ever.
        while (!enemies->EntryButtons()[i]->IsActive()) {
            const int page = enemies->Page();
            Click("Catalogue >");
            ASSERT_GT(enemies->Page(), page) << i;
        }
        const GameObject& button = *enemies->EntryButtons()[i];
        // Places on the screen run from 0 to 1 on both axes, so a button outside that range could
        // not be reached by a real click even though it is active.
        const Vec2 place = PlaceOf(Vec2(button.transform.Position()));
        ASSERT_TRUE(place.x > 0 && place.x < 1 && place.y > 0 && place.y < 1)
            << "entry " << i << " is off the screen";
        Click(button);
        ASSERT_EQ(Find<TextInput>("Enemy name")->Text(), catalogue.EnemyInfos[i].EnemyName);
        ASSERT_EQ(Find<TextInput>("Enemy hp")->Text(), fmt::format("{}", i));
    }
    Click("Catalogue <");
    // A single step back from the last page has to show entry 0 again, so the 55 entries are
    // expected to fit on two pages.
    EXPECT_TRUE(enemies->EntryButtons()[0]->IsActive());
}

TEST_F(EditorToolsTest, ARefusalSaysWhyOnTheScreenAndChangesNothing)
{
    OpenTool();
    Click("Waves Stage 3");
    const std::string catalogue = Stored("Enemies.xml");
    const std::string waves = Stored("Stage3Field.xml");
    // Each row names a field to spoil, the text to type, the button to press and the beginning or
    // a part of the expected reason. The rows tell apart text that is no number, a number too big
    // or too small for its type and one outside the allowed range: for the size, "inf" is no
    // number, 1e40 is beyond the largest float of about 3.4e38, and 11 is readable but above 10.
    const struct {
        const char* field;
        const char* text;
        const char* action;
        const char* reason;
    } cases[] = {
        {"Enemy size", "inf", "Enemy Save", "size: \"inf\" is not a"},
        {"Enemy size", "nan", "Enemy Try", "size: \"nan\" is not a"},
        {"Enemy size", "11", "Enemy Save", "size: 11 is outside 0 to 10"},
        {"Enemy size", "1e40", "Enemy Try", "size: \"1e40\" is too large"},
        // Below the smallest full float, near and nearer zero alike.
        {"Enemy size", "1e-40", "Enemy Try", "size: \"1e-40\" is too close to zero"},
        {"Enemy size", "-1e-50", "Enemy Save", "size: \"-1e-50\" is too close to zero"},
        {"Enemy hp", "99999999999", "Enemy Save", "hp: \"99999999999\" is too large"},
        {"Enemy hp", "1e40", "Enemy Save", "hp: \"1e40\" is too large"},
        {"Enemy hp", "2000000", "Enemy Try", "hp: 2000000 is outside 0 to 1000000"},
        {"Enemy souls", "-1", "Enemy Save", "souls: -1 is outside 0 to 1000"},
        {"Enemy wait", "36001", "Enemy Try", "wait: 36001 is outside 0 to 36000"},
        {"Enemy move", "47", "Enemy Try", "move: 47 is outside 1 to 46"},
        {"Waves name", "", "Waves Add", "the name is empty"},
        {"Waves name", " \t ", "Waves Save", "the name is empty"},
        {"Waves name", "Nobody", "Waves Save", "\"Nobody\" is not in the enemy catalogue"},
        {"Waves count", "1e3", "Waves Save", "count: \"1e3\" is not a whole number"},
        {"Waves next", "-1e40", "Waves Save", "next: \"-1e40\" is too far below zero"},
        {"Waves wait", "-3000000000", "Waves Add", "wait: \"-3000000000\" is too far below zero"},
        {"Waves move", "0", "Waves Add", "move: 0 is outside 1 to 46"},
        // A wave the game would leave out is never written.
        {"Waves count", "101", "Waves Add", "count: 101 is outside 0 to 100"},
        {"Waves wait", "601", "Waves Save", "wait: 601 is outside 0 to 600"},
        {"Waves next", "3601", "Waves Add", "next: 3601 is outside 0 to 3600"},
        {"Waves from", "first", "Waves Start", "from: \"first\" is not a whole number"},
    };
    for (const auto& [field, text, action, reason] : cases) {
        const bool isWave = std::string_view(field).starts_with("Waves");
        // A number's reason names the field as its caption on the screen does.
        const std::string caption = std::string(field).substr(std::string_view(field).find(' ') + 1);
        // For "Enemy size" the caption is "size", looked up as the label "size caption". Refusals
        // of a name are worded without such a prefix, so they are left out of this check.
        if (caption != "name") {
            EXPECT_TRUE(std::string_view(reason).starts_with(Find<Label>(caption + " caption")->text + ": "))
                << reason;
        }
        // Selecting entry 0 fills the fields with valid values again, so the text typed by the
        // previous row cannot cause the refusal in this one.
        Click(isWave ? *fields->EntryButtons()[0] : *enemies->EntryButtons()[0]);
        Fill(field, text);
        Click(action);
        EXPECT_TRUE(WasLogged(reason)) << reason;
        EXPECT_THAT(Find<Label>(isWave ? "Waves message" : "Enemy message")->text, HasSubstr(reason));
        // Both files and the enemy count are checked for each row, whichever button was pressed,
        // so a refused Save may not write in part and a refused Try may not put out an enemy.
        EXPECT_EQ(Stored("Enemies.xml"), catalogue) << reason;
        EXPECT_EQ(Stored("Stage3Field.xml"), waves) << reason;
        EXPECT_EQ(EnemyCount(), 0) << reason;
    }

    // A name saved in the catalogue may be used in a wave at once, and what is done shows as well.
    Click(*enemies->EntryButtons()[0]);
    Fill("Enemy name", "Moth King");
    Click("Enemy Save");
    // The count is read after the save and so includes the new entry. The catalogue message counts
    // from 1, which makes an appended entry number N of N.
    const std::size_t entries = enemies->Document().EnemyInfos.size();
    EXPECT_EQ(Find<Label>("Enemy message")->text,
              fmt::format("\"Moth King\" is added in Enemies.xml as entry {} of {}", entries, entries));
    Click(*fields->EntryButtons()[4]);
    Fill("Waves name", "Moth King");
    Click("Waves Save");
    EXPECT_EQ(SEFieldContainer::FromXml(Stored("Stage3Field.xml")).SEFieldInfos[4].EnemyName, "Moth King");
    // Wave messages count from 0, as the wave buttons do: the button at index 4 is reported as
    // entry 4.
    EXPECT_EQ(Find<Label>("Waves message")->text, "entry 4 of stage 3 is saved in Stage3Field.xml");
    Click(*fields->EntryButtons()[1]);
    EXPECT_THAT(Find<Label>("Waves message")->text, HasSubstr("entry 1 of stage 3 is in the fields"));
}

TEST_F(EditorToolsTest, ANameOfSpacesIsEmptyAndTheSpaceAroundANameIsLeftOut)
{
    OpenTool();
    Click("Waves Stage 3");
    const std::string catalogue = Stored("Enemies.xml");
    const std::string waves = Stored("Stage3Field.xml");
    Click(*enemies->EntryButtons()[0]);
    Fill("Enemy name", "   ");
    Click("Enemy Save");
    EXPECT_TRUE(WasLogged("이름을 적어라."));
    EXPECT_EQ(Find<Label>("Enemy message")->text, "the enemy is not saved: write its name first");
    EXPECT_EQ(Stored("Enemies.xml"), catalogue);
    // Trying is less strict than saving: a blank name is accepted here, because nothing is written
    // that would have to be found by name later.
    Click("Enemy Try");
    EXPECT_THAT(Find<Label>("Enemy message")->text, testing::StartsWith("an enemy with no name is tried"));

    const std::size_t count = enemies->Document().EnemyInfos.size();
    Fill("Enemy name", "  Moth King\t");
    Click("Enemy Save");
    // The trailing space is removed before the lookup, so this save finds the entry made by the
    // previous one and updates it to 33 hit points. Compared untrimmed, the names would differ and
    // a duplicate would be added.
    Fill("Enemy name", "Moth King ");
    Fill("Enemy hp", "33");
    Click("Enemy Save");
    const auto& entries = EnemyContainer::FromXml(Stored("Enemies.xml")).EnemyInfos;
    ASSERT_EQ(entries.size(), count + 1) << "the second save finds the first";
    EXPECT_EQ(entries.back().EnemyName, "Moth King");
    EXPECT_EQ(entries.back().EnemyHP, 33);

    Click(*fields->EntryButtons()[0]);
    Fill("Waves name", " ");
    Click("Waves Add");
    EXPECT_THAT(Find<Label>("Waves message")->text, HasSubstr("the name is empty"));
    EXPECT_EQ(Stored("Stage3Field.xml"), waves);
    Fill("Waves name", " Moth King  ");
    Click("Waves Save");
    EXPECT_EQ(SEFieldContainer::FromXml(Stored("Stage3Field.xml")).SEFieldInfos[0].EnemyName, "Moth King");
}

TEST_F(EditorToolsTest, AnEntryNamedWithSpaceAroundItSaysWhereSaveWrites)
{
    // As saves wrote them while they kept the space around a name.
    EnemyContainer catalogue;
    for (const char* name : {"   ", " Moth King "}) {
        EnemyInfo& entry = catalogue.EnemyInfos.emplace_back();
        entry.Clear();
        entry.EnemyName = name;
        // The allowed range for the move starts at 1, so the entry needs a valid value here for
        // the later Save to be accepted.
        entry.MovePattern = 1;
    }
    Store("Enemies.xml", catalogue.ToXml());
    OpenTool();
    // The label is fetched once by reference; its text is read anew at each check below, after the
    // click that changes it.
    const Label& message = *Find<Label>("Enemy message");
    Click(*enemies->EntryButtons()[0]);
    EXPECT_EQ(
        message.text,
        "an entry with no name is in the fields: the game leaves it out, and Save cannot write into it");
    Click(*enemies->EntryButtons()[1]);
    EXPECT_EQ(
        message.text,
        "\" Moth King \" is in the fields: Save writes under \"Moth King\", without the space around it");
    Click("Enemy Save");
    // The trimmed name matches neither stored entry, because " Moth King " still has its spaces.
    // The save therefore appends a third entry and leaves the spaced one in place.
    EXPECT_EQ(message.text, "\"Moth King\" is added in Enemies.xml as entry 3 of 3");
}

TEST_F(EditorToolsTest, AFailuresReasonShowsAfterTheFilesNameAloneWhileTheLogKeepsItsPath)
{
    OpenTool();
    Click("Waves Stage 3");
    const float lineWidth = 778;
    // Where a document was, a folder that no save can take the place of.
    const auto block = [&](const char* file) {
        // The file is removed first because a folder cannot be created under a name that is taken.
        // The folder inside keeps the blocked path from being an empty directory.
        std::filesystem::remove(engine.storeFolder.PathOf(file));
        std::filesystem::create_directories(engine.storeFolder.PathOf(fmt::format("{}/in the way", file)));
    };
    block("Enemies.xml");
    // The catalogue was read when the scene opened, so its buttons still work after the file has
    // been replaced; it is the write that fails.
    Click(*enemies->EntryButtons()[0]);
    Click("Enemy Save");
    const Label& enemy = *Find<Label>("Enemy message");
    EXPECT_EQ(enemy.text, "the enemy catalogue cannot be written: cannot write Enemies.xml: Is a directory");
    EXPECT_TRUE(
        WasLogged(fmt::format("cannot write {}: Is a directory", engine.storeFolder.PathOf("Enemies.xml"))));
    EXPECT_TRUE(TakeError("the enemy catalogue cannot be written"));

    // The parser's reason comes after a line number and a long way into the line.
    std::string malformed = "<FieldCollection><SEFieldInfos>\n";
    for (int line = 2; line < 62; ++line)
        malformed += "<SEFieldInfo><EnemyName>Doll</EnemyName></SEFieldInfo>\n";
    Store("Stage4Field.xml", malformed + "<SEFieldInfo></EnemyName>\n");
    Click("Waves Stage 4");
    const Label& waves = *Find<Label>("Waves message");
    EXPECT_THAT(waves.text, testing::StartsWith("the wave list of stage 4 cannot be loaded: "));
    EXPECT_THAT(waves.text, testing::EndsWith("in line 62: Start-end tags mismatch"));
    // The reason has to fit the width of the message line as well as end the text, so a label that
    // simply ran on past its edge would fail here.
    EXPECT_LE(waves.PreferredWidth(), lineWidth);

    block("Stage3Field.xml");
    Click("Waves Stage 3");
    EXPECT_THAT(waves.text, testing::EndsWith("cannot read Stage3Field.xml: Is a directory"));
    EXPECT_THAT(waves.text, testing::Not(HasSubstr(engine.storeFolder.Path())));
}

TEST_F(EditorToolsTest, AWaveNumberOfFourFiguresStaysInsideItsButton)
{
    SEFieldContainer list;
    list.SEFieldInfos.resize(1050, {.EnemyName = "Doll", .SpawnCount = 1});
    Store("Stage2Field.xml", list.ToXml());
    OpenTool();
    Click("Waves Stage 2");
    // The numbers sit where the digit count changes: 99 and 999 are the last with two and three
    // digits, 1000 the first with four, and 1049 is the last entry of the list.
    for (const int k : {0, 99, 999, 1000, 1049}) {
        const Button& button = *fields->EntryButtons()[k]->GetComponent<Button>();
        // PreferredWidth does not include the label's scale, so it is multiplied in before the
        // comparison with the button. The check of the text after it rules out a number that fits
        // because digits were cut off.
        EXPECT_LT(button.label.PreferredWidth() * button.label.transform.LocalScale().x, button.size.x) << k;
        EXPECT_EQ(button.label.text, fmt::format("{}", k));
    }
}

TEST_F(EditorToolsTest, ALongNameIsCutToItsButtonAndStaysReadableInItsField)
{
    OpenTool();
    std::string name;
    // The word has 11 letters, so the loop stops at 28 * 11 = 308 and the resize cuts the name to
    // exactly 300.
    while (name.size() < 300)
        name += "LanternMoth";
    name.resize(300);
    Click(*enemies->EntryButtons()[0]);
    Fill("Enemy name", name);
    const TextInput& input = *Find<TextInput>("Enemy name");
    // Tells whether the label's scaled width stays within the control's width less the margin. It
    // takes a Control so that the text field and the button can share it.
    const auto fitsItsBox = [](const Control& control, float margin) {
        const Label& label = control.label;
        return label.PreferredWidth() * label.transform.LocalScale().x <= control.size.x - margin;
    };
    EXPECT_EQ(input.Text(), name);
    EXPECT_TRUE(fitsItsBox(input, 0));
    EXPECT_GE(input.label.transform.LocalScale().x, 0.75f) << "the text would be too small to read";
    // substr(290) is the last ten letters of the name. The field shows the end, where typing goes
    // on, while the button below shows the beginning, by which an entry is recognised.
    EXPECT_TRUE(input.label.text.ends_with(name.substr(290))) << "the end shows while typing";

    Click("Enemy Save");
    // The long name is new to the catalogue, so Save appends it and its button is the last one.
    const GameObject& button = *enemies->EntryButtons().back();
    EXPECT_TRUE(fitsItsBox(*button.GetComponent<Button>(), 0));
    EXPECT_TRUE(button.GetComponent<Button>()->label.text.starts_with("LanternMoth"));
    EXPECT_THAT(Find<Label>("Enemy message")->PreferredWidth(), testing::Le(778));
}

TEST_F(EditorToolsTest, ALongQuotedTextGivesWayToTheReasonOnTheMessageLine)
{
    OpenTool();
    Click("Waves Stage 3");
    std::string name;
    // The word has ten letters, so the loop ends at exactly 300 without a resize.
    while (name.size() < 300)
        name += "NightHeron";
    Click(*fields->EntryButtons()[0]);
    Fill("Waves name", name);
    Click("Waves Add");
    const Label& waves = *Find<Label>("Waves message");
    // The quoted name alone could fill the line. The reason must still be on it, so the shortening
    // has to fall on the quoted text and not on the end of the message.
    EXPECT_THAT(waves.text, HasSubstr("is not in the enemy catalogue"));
    EXPECT_THAT(waves.PreferredWidth(), testing::Le(778));
    EXPECT_TRUE(WasLogged(fmt::format("\"{}\" is not in the enemy catalogue", name)))
        << "the log keeps the whole line";

    Click(*enemies->EntryButtons()[0]);
    // A number of 300 digits is far beyond the range of a float, so it is refused as too large and
    // its text is quoted in the message.
    Fill("Enemy size", std::string(300, '7'));
    Click("Enemy Try");
    const Label& enemy = *Find<Label>("Enemy message");
    EXPECT_THAT(enemy.text, HasSubstr("is too large"));
    EXPECT_THAT(enemy.PreferredWidth(), testing::Le(778));
}

TEST_F(EditorToolsTest, AGeneratedStageIsStoredAndPlayed)
{
    OpenTool();
    // Generating before a kind of middle enemy is turned on must be refused with a reason; the two
    // toggles after it make the next attempt valid.
    Click("Generated Generate");
    EXPECT_TRUE(WasLogged("turn on at least one kind of middle enemy"));

    Click("Generated tree");
    Click("Generated schema");
    Click("Generated Generate");
    EXPECT_THAT(Find<ToolMoverView>("ToolMoverView")->OfferedKinds(), ElementsAre(4, 1, 2, 3, 4, 1, 2, 3));

    const auto& generated = generator->GeneratedData().StageInfos;
    EXPECT_EQ(StageContainer::FromXml(Stored("StageInfoXML/NewStage.xml")).StageInfos, generated);
    int total = 0;
    int lastWait = 0;
    for (std::size_t entry = 0; entry < generated.size(); ++entry) {
        const StageInfo& info = generated[entry];
        // Type 0 may appear beside the kinds that were turned on; types 1 and 3 are the two
        // allowed by the toggles. Since the choice varies, the test checks which types may occur
        // and not a fixed sequence.
        EXPECT_THAT(info.EnemyType, testing::AnyOf(0, 1, 3));
        if (info.EnemyType != 0) {
            EXPECT_THAT(info.MovePattern, testing::Lt(4));
        }
        // A second path flies with no wait, and its group's own entry follows it.
        if (info.NextSpawnTime == 0) {
            ASSERT_LT(entry + 1, generated.size());
        }
        total += info.NextSpawnTime;
        lastWait = info.NextSpawnTime;
    }
    // The waits between spawns must add up to at least 18000 and agree with the total that the
    // generator reports for itself.
    EXPECT_GE(total, 18000);
    EXPECT_EQ(total, generator->StageTotalTime());
    // Taking nine waits of the last length off the total has to bring it below 18000, so the
    // generator may not go on adding turns once the end has been passed.
    EXPECT_LT(total - lastWait * 9, 18000) << "the last turn is the one that passes the end";

    Click("Generated Load and play");
    EXPECT_TRUE(generator->IsPlaying());
    // Stops at the moment the first entry has been spawned, so exactly one enemy can be expected.
    RunUntil([&] { return generator->SpawnIndex() == 1; }, 100);
    EXPECT_EQ(EnemyCount(), 1);
}

TEST_F(EditorToolsTest, TheGeneratorTakesOnlyAListOfKindsItKnows)
{
    OpenTool();
    const std::filesystem::path stored = engine.storeFolder.PathOf("StageInfoXML/NewStage.xml");
    generator->GenerateStage();
    EXPECT_TRUE(WasLogged("the stage generator has no kind for middle enemies"));
    generator->SetEnemyList({});
    EXPECT_TRUE(WasLogged("the stage generator needs at least one kind of middle enemy"));
    // Kind 2 is known and 7 is not. The list is refused as a whole and not trimmed to the known
    // kind, which the missing file after the next GenerateStage confirms.
    generator->SetEnemyList({2, 7});
    EXPECT_TRUE(WasLogged("the stage generator knows no enemy kind 7"));
    generator->GenerateStage();
    EXPECT_FALSE(std::filesystem::exists(stored)) << "neither list was taken";

    generator->SetEnemyList({2});
    generator->GenerateStage();
    // With kind 2 as the sole choice, the stored stage may hold type 0 and type 2 and nothing
    // else.
    for (const StageInfo& info : StageContainer::FromXml(Stored("StageInfoXML/NewStage.xml")).StageInfos)
        EXPECT_THAT(info.EnemyType, testing::AnyOf(0, 2));
}

TEST_F(EditorToolsTest, AStoredListPlaysEveryKindAsItsOwnAndOnlyOnce)
{
    // A doll on a path that stage 1 lacks would never show, yet count.
    const StageContainer list{{{"0", 7, 2, 0, 0}, {"0", 4, 0, 0, 5}, {"0", 0, 9, 0, 1}, {"0", 0, 18, 0, 0}}};
    Store("StageInfoXML/NewStage.xml", list.ToXml());
    OpenTool();
    Click("Generated Load and play");
    EXPECT_EQ(Find<Label>("Enemy message")->text, "the generated stage plays: 4 entries");
    RunUntil([&] { return !generator->IsPlaying(); }, 200);
    // The index moves on past the entry that is left out: four entries are counted although three
    // enemies flew. If it stopped there, the list would not end.
    EXPECT_EQ(generator->SpawnIndex(), 4);
    EXPECT_TRUE(WasLogged("the stage generator's doll has no path 18: it is left out"));
    std::vector<std::string> flown;
    for (const EnemyBase* enemy : FindAllOfType<EnemyBase>())
        flown.push_back(enemy->gameObject.name);
    EXPECT_THAT(flown, testing::UnorderedElementsAre("doll", "doll", "hannya"));

    // Loading again does not set the spawn index back. It stands at 4 and the list has 4 entries,
    // so none is left to play.
    Click("Generated Load and play");
    RunFrames(80);
    EXPECT_EQ(generator->SpawnIndex(), 4) << "the count is where the last list ended";
    EXPECT_EQ(Find<Label>("Enemy message")->text,
              "nothing plays: 4 entries played since the scene opened; the list has 4. Open it again");

    // A longer list plays only what lies past that count, and says which of its entries those are.
    Store("StageInfoXML/NewStage.xml", StageContainer{std::vector<StageInfo>(6)}.ToXml());
    Click("Generated Load and play");
    // With the index at 4, the entries at 4 and 5 of the six remain. The message counts from 1 and
    // so calls them 5 and 6; with seven entries afterwards a single one is left, and the wording
    // changes to the singular.
    EXPECT_EQ(Find<Label>("Enemy message")->text,
              "the generated stage plays entries 5\u20136 of 6, after 4 played since the scene opened");
    RunUntil([&] { return !generator->IsPlaying(); }, 200);
    Store("StageInfoXML/NewStage.xml", StageContainer{std::vector<StageInfo>(7)}.ToXml());
    Click("Generated Load and play");
    EXPECT_EQ(Find<Label>("Enemy message")->text,
              "the generated stage plays entry 7 of 7, after 6 played since the scene opened");
}

TEST_F(EditorToolsTest, TheMoverViewFliesOneDollAndReportsWhatItCannotDo)
{
    OpenTool();
    // This test has stored no generated stage, so the load must fail with a message and leave the
    // generator stopped.
    Click("Generated Load and play");
    EXPECT_TRUE(WasLogged("the generated stage cannot be loaded"));
    EXPECT_FALSE(generator->IsPlaying());

    Fill("Generated path", "4");
    Click("Generated Fly");
    const std::vector<EnemyBase*> flying = FindAllOfType<EnemyBase>();
    ASSERT_EQ(flying.size(), 1);
    EXPECT_EQ(flying[0]->gameObject.GetComponentsInChildren<EnemyMovePattern>().size(), 2)
        << "each flight adds an idle mover";
    // The refused paths cover text that is no number and the first value past either end of 0 to
    // 17.
    for (const auto& [path, reason] : {std::pair{"four", "path: \"four\" is not a whole number"},
                                       {"18", "path: 18 is outside 0 to 17"},
                                       {"-1", "path: -1 is outside 0 to 17"}}) {
        Fill("Generated path", path);
        Click("Generated Fly");
        EXPECT_THAT(Find<Label>("Enemy message")->text, HasSubstr(reason));
    }
    RunFrames(10);
    // The refused flights added nothing, so the doll from path 4 is still the only enemy.
    EXPECT_EQ(EnemyCount(), 1);
    // Calling the generator directly goes round the check on the typed field, so this tests the
    // generator's own limit on paths.
    generator->SpawnEnemy(99);
    EXPECT_TRUE(WasLogged("the stage generator has no path 99 for a doll: paths are 0 to 17"));
    EXPECT_EQ(EnemyCount(), 1);
}

using SpawnerTest = StageTest;

TEST_F(SpawnerTest, TheOlderSpawnerCallsTheBossOnceTheSkyHasStayedEmpty)
{
    LoadQuietField({{PrefKey::STAGENUM, 1}});
    auto& spawner = NewObject("Spawner").AddComponent<Stage2Spawner>();
    // The pool is built from this template, so it has to be set before CreateEnemyList is called.
    // A bare EnemyBase is enough, because the test needs objects that can be switched on and off
    // and no behaviour.
    spawner.EnemyDoll = {"doll", {}, [](GameObject& root) { root.AddComponent<EnemyBase>(); }};
    RunFrames();
    EXPECT_EQ(spawner.PoolSize(), 0) << "only stage 1 has dolls";
    spawner.CreateEnemyList(1);
    ASSERT_EQ(spawner.PoolSize(), BaseSpawner::kPoolSize);
    const Ref<GameObject> first = spawner.GetEnemy(BaseSpawner::ENEMY_TYPE_DOLL);
    // One doll has already been taken, so the loop starts at 1 and takes the remainder of the
    // pool. The next request must then wrap round to the first doll.
    for (int taken = 1; taken < BaseSpawner::kPoolSize; ++taken)
        spawner.GetEnemy(BaseSpawner::ENEMY_TYPE_DOLL);
    EXPECT_EQ(spawner.GetEnemy(BaseSpawner::ENEMY_TYPE_DOLL), first) << "back to the first after the last";
    EXPECT_EQ(spawner.GetEnemy(3), first) << "another kind gets the last one again";

    const WarningDirection& warning = *Find<WarningDirection>("WarningDirection");
    // Activating a pooled doll makes it count as out. The 60 calls that follow include one look at
    // the sky, which has to find this doll and hold the warning back.
    first->SetActive(true);
    for (int call = 0; call < 60; ++call)
        spawner.ProcessSpanwer();
    EXPECT_FALSE(warning.isStart) << "a doll is still out";
    first->SetActive(false);
    // The count towards the next look starts again after the 60 calls above, so 59 more are one
    // short. The single call after the check is the 60th, finds no active doll and starts the
    // warning.
    for (int call = 0; call < 59; ++call)
        spawner.ProcessSpanwer();
    EXPECT_FALSE(warning.isStart) << "the sky is looked at on every 60th call";
    spawner.ProcessSpanwer();
    EXPECT_TRUE(warning.isStart);
    EXPECT_TRUE(spawner.IsSpawnEnd());
}

} // namespace
} // namespace lf
