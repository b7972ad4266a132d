#include "stage/tools/ToolFieldMaker.h"

#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "stage/tools/ToolDocuments.h"
#include "stage/tools/ToolInputs.h"
#include "stage/waves/FieldPlayer.h"

namespace lf {
namespace {

constexpr Vec2 kFirstButton{-668, 515};
constexpr Vec2 kButtonPitch{40, 45};
constexpr Color kSelectedColor = Color::Hex(0xc8402f);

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
    try {
        return text ? static_cast<int>(SEFieldContainer::FromXml(*text).SEFieldInfos.size()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool ToolFieldMaker::HasList() const
{
    if (m_nowStage == 0)
        Log::Warning("load a stage's wave list first");
    return m_nowStage != 0;
}

void ToolFieldMaker::LoadFieldData(int stageNum)
{
    SEFieldContainer loaded;
    try {
        loaded = SEFieldContainer::FromXml(ReadToolDocument(FieldFile(stageNum), FieldResource(stageNum)));
    } catch (const std::exception& error) {
        Log::Warning("the wave list of stage {} cannot be loaded: {}", stageNum, error.what());
        return;
    }
    // A selection belongs to its list; saving reloads the same list and keeps it.
    if (m_nowStage == 0 || FieldFile(stageNum) != FieldFile(m_nowStage))
        m_selectedIndex = INVALID_INDEX;
    m_nowStage = stageNum;
    m_fieldContainer = std::move(loaded);
    CreateFieldButtons();
}

void ToolFieldMaker::CreateFieldButtons()
{
    for (const Ref<GameObject>& button : m_fieldBtnList)
        Destroy(button);
    m_fieldBtnList.clear();

    for (int k = 0; k < std::ssize(m_fieldContainer.SEFieldInfos); ++k) {
        GameObject& button = Instantiate(m_fieldButton, gameObject);
        button.transform.SetLocalScale(1);
        button.transform.SetLocalPosition(
            {kFirstButton.x + kButtonPitch.x * static_cast<float>(k % kButtonsPerRow),
             kFirstButton.y - kButtonPitch.y * static_cast<float>(k / kButtonsPerRow), 0});
        button.FindChild<Label>("Text")->text = fmt::format("{}", k);
        auto& clickable = *button.GetComponent<Button>();
        clickable.clicked.Subscribe(*this, [this, k] { FieldButtonClick(k); });
        m_entryColor = clickable.color;
        m_fieldBtnList.push_back(button);
    }
    ShowSelection();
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
        Log::Warning("the wave list has no entry {}", index);
        return;
    }
    m_selectedIndex = index;
    ShowSelection();
    const SEFieldInfo& entry = m_fieldContainer.SEFieldInfos[index];
    m_inputName->SetText(entry.EnemyName);
    m_inputSpawnCount->SetText(fmt::format("{}", entry.SpawnCount));
    m_inputWaitFrame->SetText(fmt::format("{}", entry.WaitFrame));
    m_inputNextSpawnFrame->SetText(fmt::format("{}", entry.NextSpawnFrame));
    m_inputMoveType->SetText(fmt::format("{}", entry.MoveType));
    m_toggleStopSpawn->isOn = entry.IsStopSpawn;
    m_toggleSameTimeSpawn->isOn = entry.IsSameTimeSpawn;
}

// Every field is read before any is kept, so a bad one leaves the values as they were.
void ToolFieldMaker::GetFieldData()
{
    const int count = ReadWholeNumber(*m_inputSpawnCount, "spawn count");
    const int wait = ReadWholeNumber(*m_inputWaitFrame, "wait frames");
    const int next = ReadWholeNumber(*m_inputNextSpawnFrame, "next spawn frames");
    const int move = ReadWholeNumber(*m_inputMoveType, "move");

    m_enemyName = m_inputName->Text();
    m_spawnCount = count;
    m_waitFrame = wait;
    m_nextSpawnFrame = next;
    m_moveType = move;
    m_isStopSpawn = m_toggleStopSpawn->isOn;
    m_isSameTimeSpawn = m_toggleSameTimeSpawn->isOn;
}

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
        Log::Warning("choose a wave entry to save first");
        return;
    }
    if (m_selectedIndex >= std::ssize(m_fieldContainer.SEFieldInfos)) {
        Log::Warning("the wave list has no entry {}", m_selectedIndex);
        return;
    }
    try {
        GetFieldData();
    } catch (const std::exception& error) {
        Log::Warning("the wave entry is not saved: {}", error.what());
        return;
    }
    SEFieldInfo& entry = m_fieldContainer.SEFieldInfos[m_selectedIndex];
    const std::optional<std::string> index = entry.Index;
    entry = EntryFromFields();
    entry.Index = index;
    SaveXML();
}

void ToolFieldMaker::AddField()
{
    if (!HasList())
        return;
    try {
        GetFieldData();
    } catch (const std::exception& error) {
        Log::Warning("the wave entry is not added: {}", error.what());
        return;
    }
    m_fieldContainer.SEFieldInfos.push_back(EntryFromFields());
    SaveXML();
}

void ToolFieldMaker::SaveXML()
{
    try {
        WriteToolDocument(FieldFile(m_nowStage), m_fieldContainer.ToXml());
    } catch (const std::exception& error) {
        Log::Error("the wave list of stage {} cannot be written: {}", m_nowStage, error.what());
    }
    LoadFieldData(m_nowStage);
}

void ToolFieldMaker::StartField()
{
    if (!HasList())
        return;
    int startIndex = m_startIndex;
    if (!m_inputStartIndex->Text().empty()) {
        try {
            startIndex = ReadWholeNumber(*m_inputStartIndex, "start index");
        } catch (const std::exception& error) {
            Log::Warning("the waves are not started: {}", error.what());
            return;
        }
    }
    // Start plays the game's own list, which may be shorter than the one being edited.
    if (const int count = GameListLength(m_nowStage); startIndex < 0 || startIndex >= count) {
        Log::Warning("the waves are not started: the game's list of stage {} has no entry {} ({} entries)",
                     m_nowStage, startIndex, count);
        return;
    }
    if (!m_fieldPlayer || !m_fieldPlayer->IsLoadEnd()) {
        Log::Warning("there is no wave player with enemies to try: open the tool on stages 2 to 5");
        return;
    }
    m_startIndex = startIndex;
    m_fieldPlayer->RestartField(m_nowStage, m_startIndex);
}

} // namespace lf
