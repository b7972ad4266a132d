/*
 * Keeps one stage's wave list in memory and mirrors it as an XML document in the store folder, a
 * grid of numbered buttons and a set of input fields. Loading replaces the list and rebuilds the
 * buttons, and a click on one copies its entry into the fields. Saving and adding go the other
 * way: the fields are checked, kept in members, made into an entry and written out, and the whole
 * list is then read back from the document. Selection and page outlive that rebuild while the
 * document stays the same. Playing waves uses the game's own list of the stage, not this one.
 */
#include "stage/tools/ToolFieldMaker.h"

#include "engine/base/Log.h"
#include "engine/data/Numbers.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/tools/ToolDocuments.h"
#include "stage/tools/ToolEnemyMaker.h"
#include "stage/tools/ToolInputs.h"
#include "stage/waves/FieldPlayer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lf {
namespace {

// The grid grows right and down from here: the fortieth button of a row stands at x = -668 + 39 *
// 40 = 892.
constexpr Vec2 kFirstButton{-668, 515};
constexpr Vec2 kButtonPitch{40, 45};
constexpr Color kSelectedColor = Color::Hex(0xc8402f);
constexpr float kLabelMargin = 6; // of an entry button, left and right together

bool IsOwnStage(int stageNum)
{
    return stageNum >= 3 && stageNum <= 5;
}

} // namespace

std::filesystem::path ToolFieldMaker::FieldFile(int stageNum)
{
    return fmt::format("Stage{}Field.xml", IsOwnStage(stageNum) ? stageNum : 2);
}

std::string ToolFieldMaker::FieldResource(int stageNum)
{
    return FieldPlayer::ListName(stageNum);
}

int ToolFieldMaker::GameListLength(int stageNum)
{
    const std::optional<std::string> text = FindText(FieldResource(stageNum));
    // A resource that is absent and one that does not parse both give 0, which makes StartField
    // refuse every index.
    try {
        return text ? static_cast<int>(SEFieldContainer::FromXml(*text).SEFieldInfos.size()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Shows the refusal itself, so a caller only has to return on false.
bool ToolFieldMaker::HasList()
{
    if (m_nowStage == 0)
        m_message.Refuse("load a stage's wave list first");
    return m_nowStage != 0;
}

bool ToolFieldMaker::LoadFieldData(int stageNum)
{
    // Parsed into a local first, so a failed load leaves the current list, its stage, the
    // selection and the buttons as they were.
    SEFieldContainer loaded;
    try {
        loaded = SEFieldContainer::FromXml(ReadToolDocument(FieldFile(stageNum), FieldResource(stageNum)));
    } catch (const std::exception& error) {
        m_message.Refuse("the wave list of stage {} cannot be loaded: {}", stageNum, error.what());
        return false;
    }
    // A selection belongs to its list; saving reloads the same list and keeps it, and its page.
    if (m_nowStage == 0 || FieldFile(stageNum) != FieldFile(m_nowStage)) {
        // File names are compared, not stage numbers, because several numbers can share stage 2's
        // document. Going from stage 3 to 4 clears the selection; loading 3 again keeps it.
        m_selectedIndex = INVALID_INDEX;
        m_page = 0;
    }
    // Set before the buttons are made, because ShowPage puts the stage number into the list label.
    m_nowStage = stageNum;
    m_fieldContainer = std::move(loaded);
    CreateFieldButtons();
    return true;
}

void ToolFieldMaker::LoadStage(int stageNum)
{
    if (LoadFieldData(stageNum))
        m_message.Done("the wave list of stage {} is loaded from {}: {} entries", stageNum,
                       FieldFile(stageNum).string(), m_fieldContainer.SEFieldInfos.size());
}

void ToolFieldMaker::CreateFieldButtons()
{
    for (const Ref<GameObject>& button : m_fieldBtnList)
        Destroy(button);
    // Emptied before refilling because position k in this list must stand for entry k;
    // ShowSelection and ShowPage rely on it.
    m_fieldBtnList.clear();

    // Each page starts again at the first row, where the rows of a page of its own would stand.
    const int rows = m_rowsShown > 0 ? m_rowsShown : std::numeric_limits<int>::max();
    for (int k = 0; k < std::ssize(m_fieldContainer.SEFieldInfos); ++k) {
        GameObject& button = Instantiate(m_fieldButton, gameObject);
        button.transform.SetLocalScale(1);
        // With 3 rows to a page, entry 125 has column 125 % 40 = 5 and row 125 / 40 = 3, which
        // wraps to 0, so it stands at (-468, 515), where entry 5 does. Only one of the two is
        // active at a time. With no row limit the modulo changes nothing.
        button.transform.SetLocalPosition(
            {kFirstButton.x + kButtonPitch.x * static_cast<float>(k % kButtonsPerRow),
             kFirstButton.y - kButtonPitch.y * static_cast<float>(k / kButtonsPerRow % rows), 0});
        auto& clickable = *button.GetComponent<Button>();
        // A number too wide for its button shrinks to it rather than run into the next one.
        Label& label = clickable.label;
        label.text = fmt::format("{}", k);
        // Never above 1, so short numbers keep their size. On a button 36 wide, a label 40 wide
        // gets (36 - 6) / 40 = 0.75.
        label.transform.SetLocalScale(
            std::min(1.f, (clickable.size.x - kLabelMargin) / label.PreferredWidth()));
        clickable.clicked.Subscribe(*this, [this, k] { FieldButtonClick(k); });
        // Read from a fresh button, before ShowSelection paints any of them, so this is the
        // template's own colour.
        m_entryColor = clickable.color;
        m_fieldBtnList.push_back(button);
    }
    ShowSelection();
    // The list may have become shorter, so the old page goes through the clamp again.
    ShowPage(m_page);
}

int ToolFieldMaker::EntriesPerPage() const
{
    const int count = static_cast<int>(m_fieldBtnList.size());
    // At least 1 even for an empty list, because ShowPageOf divides by this number.
    return m_rowsShown > 0 ? m_rowsShown * kButtonsPerRow : std::max(count, 1);
}

void ToolFieldMaker::ShowPage(int page)
{
    const int count = static_cast<int>(m_fieldBtnList.size());
    const int perPage = EntriesPerPage();
    // The page that comes back is the clamped one, so stepping past either end stays on the first
    // or last page.
    m_page = ShowPageOf(m_fieldBtnList, page, perPage);

    if (!m_listLabel)
        return;
    const int first = m_page * perPage;
    // Page 2 of 100 entries at 40 a page runs from 80 to min(120, 100) - 1 = 99. For an empty list
    // this is -1, which the label below does not use.
    const int last = std::min(first + perPage, count) - 1;
    m_listLabel->text = m_nowStage == 0 ? "no wave list loaded"
                        : count == 0
                            ? fmt::format("stage {}: no entries", m_nowStage)
                            : fmt::format("stage {}: {}\u2013{} of {}", m_nowStage, first, last, count);
}

void ToolFieldMaker::ShowSelection()
{
    for (int k = 0; k < std::ssize(m_fieldBtnList); ++k)
        m_fieldBtnList[k]->GetComponent<Button>()->color =
            k == m_selectedIndex ? kSelectedColor : m_entryColor;
}

void ToolFieldMaker::FieldButtonClick(int index)
{
    if (index < 0 || index >= std::ssize(m_fieldContainer.SEFieldInfos)) {
        m_message.Refuse("the wave list has no entry {}", index);
        return;
    }
    m_selectedIndex = index;
    ShowSelection();
    const SEFieldInfo& entry = m_fieldContainer.SEFieldInfos[index];
    // Only the widgets change here. The members that EntryFromFields reads stay as they are until
    // GetFieldData accepts the fields.
    m_inputName->SetText(entry.EnemyName);
    m_inputSpawnCount->SetText(fmt::format("{}", entry.SpawnCount));
    m_inputWaitFrame->SetText(fmt::format("{}", entry.WaitFrame));
    m_inputNextSpawnFrame->SetText(fmt::format("{}", entry.NextSpawnFrame));
    m_inputMoveType->SetText(fmt::format("{}", entry.MoveType));
    m_toggleStopSpawn->isOn = entry.IsStopSpawn;
    m_toggleSameTimeSpawn->isOn = entry.IsSameTimeSpawn;
    m_message.Done("entry {} of stage {} is in the fields: Save writes into it", index, m_nowStage);
}

// Every field is read before any is kept, so a bad one leaves the values as they were, and a refusal
// names a field by its caption on the screen. The game leaves out a wave whose enemy its catalogue lacks,
// so the name is looked up in the catalogue that the enemy editor edits, which ships with the lists.
void ToolFieldMaker::GetFieldData()
{
    const int count = ReadWholeNumber(*m_inputSpawnCount, "count");
    const int wait = ReadWholeNumber(*m_inputWaitFrame, "wait");
    const int next = ReadWholeNumber(*m_inputNextSpawnFrame, "next");
    const int move = ReadWholeNumber(*m_inputMoveType, "move", 1, EnemyPaths::kWaveCount);
    // The game leaves out a wave whose count or waits no stage means; the editor never writes one.
    const SEFieldInfo checked{.SpawnCount = count, .WaitFrame = wait, .NextSpawnFrame = next};
    // The reason names fields by their XML elements, so it is translated into the captions seen on
    // the screen.
    if (const std::optional<std::string> problem = checked.OutOfBounds()) {
        throw std::invalid_argument(InCaptions(
            *problem, {{"SpawnCount", "count"}, {"WaitFrame", "wait"}, {"NextSpawnFrame", "next"}}));
    }
    const std::string name = ReadName(*m_inputName);
    if (name.empty())
        throw std::invalid_argument("the name is empty: write the name of an enemy of the catalogue");
    // Parsed on each call rather than kept, so the name is checked against the catalogue as it is
    // read at that moment.
    EnemyContainer catalogue;
    try {
        catalogue =
            EnemyContainer::FromXml(ReadToolDocument(ToolEnemyMaker::kFile, ToolEnemyMaker::kResource));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("the enemy catalogue to look the name up in cannot be read: {}", error.what()));
    }
    if (std::ranges::find(catalogue.EnemyInfos, name, &EnemyInfo::EnemyName) == catalogue.EnemyInfos.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not in the enemy catalogue", name));

    // Every check has passed by now; a throw above leaves all these members untouched.
    m_enemyName = name;
    m_spawnCount = count;
    m_waitFrame = wait;
    m_nextSpawnFrame = next;
    m_moveType = move;
    m_isStopSpawn = m_toggleStopSpawn->isOn;
    m_isSameTimeSpawn = m_toggleSameTimeSpawn->isOn;
}

// Builds the entry from the values of the last GetFieldData that succeeded, so that must run
// first. Index is not filled in here, which is why SaveField carries it over.
SEFieldInfo ToolFieldMaker::EntryFromFields() const
{
    return {.EnemyName = m_enemyName,
            .SpawnCount = m_spawnCount,
            .WaitFrame = m_waitFrame,
            .MoveType = m_moveType,
            .NextSpawnFrame = m_nextSpawnFrame,
            .IsStopSpawn = m_isStopSpawn,
            .IsSameTimeSpawn = m_isSameTimeSpawn};
}

void ToolFieldMaker::SaveField()
{
    if (m_selectedIndex == INVALID_INDEX) {
        m_message.Refuse("choose a wave entry to save first");
        return;
    }
    // A reload of the same document keeps the selection, even if the file has become shorter in
    // the meantime.
    if (m_selectedIndex >= std::ssize(m_fieldContainer.SEFieldInfos)) {
        m_message.Refuse("the wave list has no entry {}", m_selectedIndex);
        return;
    }
    try {
        GetFieldData();
    } catch (const std::exception& error) {
        m_message.Refuse("the wave entry is not saved: {}", error.what());
        return;
    }
    SEFieldInfo& entry = m_fieldContainer.SEFieldInfos[m_selectedIndex];
    // Taken out before the assignment below replaces the whole entry, since the fields hold no
    // Index.
    const std::optional<std::string> index = entry.Index;
    entry = EntryFromFields();
    entry.Index = index;
    // SaveXML replaces the list through its reload, so the reference above must not be used after
    // this call.
    if (SaveXML())
        m_message.Done("entry {} of stage {} is saved in {}", m_selectedIndex, m_nowStage,
                       FieldFile(m_nowStage).string());
}

void ToolFieldMaker::AddField()
{
    if (!HasList())
        return;
    try {
        GetFieldData();
    } catch (const std::exception& error) {
        m_message.Refuse("the wave entry is not added: {}", error.what());
        return;
    }
    m_fieldContainer.SEFieldInfos.push_back(EntryFromFields());
    // Worked out before SaveXML, which reloads the list. The new entry is not selected: Save goes
    // on writing to the earlier selection.
    const std::size_t added = m_fieldContainer.SEFieldInfos.size() - 1;
    if (SaveXML())
        m_message.Done("entry {} is added to stage {} and saved in {}", added, m_nowStage,
                       FieldFile(m_nowStage).string());
}

// Returns true only if the list was both written and read back. The reload runs after a failed
// write too, which drops the edit from memory so that the buttons do not show an entry that was
// never stored.
bool ToolFieldMaker::SaveXML()
{
    bool isWritten = true;
    try {
        WriteToolDocument(FieldFile(m_nowStage), m_fieldContainer.ToXml());
    } catch (const std::exception& error) {
        m_message.Fail("the wave list of stage {} cannot be written: {}", m_nowStage, error.what());
        isWritten = false;
    }
    // A failed write reloads the file as it was, and its message stays.
    return LoadFieldData(m_nowStage) && isWritten;
}

void ToolFieldMaker::StartField()
{
    if (!HasList())
        return;
    // A field of spaces alone looks empty, and is: the last index is kept, as with a name of spaces.
    int startIndex = m_startIndex;
    if (!Trim(m_inputStartIndex->Text()).empty()) {
        try {
            startIndex = ReadWholeNumber(*m_inputStartIndex, "from");
        } catch (const std::exception& error) {
            m_message.Refuse("the waves are not started: {}", error.what());
            return;
        }
    }
    // Start plays the game's own list, which may be shorter than the one being edited.
    if (const int count = GameListLength(m_nowStage); startIndex < 0 || startIndex >= count) {
        // With 12 entries, 0 to 11 pass. A kept index is checked as well, since it may come from a
        // stage with a longer list.
        m_message.Refuse(
            "the waves are not started: the game's list of stage {} has no entry {} ({} entries)", m_nowStage,
            startIndex, count);
        return;
    }
    if (!m_fieldPlayer || !m_fieldPlayer->IsLoadEnd()) {
        m_message.Refuse("there is no wave player with enemies to try: open the tool on stages 2 to 5");
        return;
    }
    // Kept only once nothing can refuse it, so an empty field later repeats an index that was
    // really played.
    m_startIndex = startIndex;
    m_fieldPlayer->RestartField(m_nowStage, m_startIndex);
    m_message.Done("the game's own wave list of stage {} plays from entry {}", m_nowStage, m_startIndex);
}

} // namespace lf
