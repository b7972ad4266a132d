#include "stage/tools/ToolEnemyMaker.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "stage/enemies/EnemyBase.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/tools/ToolDocuments.h"
#include "stage/tools/ToolInputs.h"
#include "stage/waves/FieldPlayer.h"
#include "stage/waves/SEEnemyAttack.h"
#include "stage/waves/SEEnemyMove.h"

#include <algorithm>
#include <stdexcept>

namespace lf {
namespace {

constexpr Vec2 kFirstButton{536, 282};
constexpr float kButtonPitch = 20;
constexpr float kLabelMargin = 8; // of an entry button, left and right together

} // namespace

void ToolEnemyMaker::Start()
{
    if (LoadEnemyData())
        m_message.Done("the enemy catalogue is loaded from {}: {} entries", kFile,
                       m_enemyContainer.EnemyInfos.size());
}

bool ToolEnemyMaker::LoadEnemyData()
{
    // Read first: a catalogue that cannot be read leaves the screen as it was.
    try {
        m_enemyContainer = EnemyContainer::FromXml(ReadToolDocument(kFile, kResource));
    } catch (const std::exception& error) {
        m_message.Refuse("the enemy catalogue cannot be loaded: {}", error.what());
        ShowPage(m_page);
        return false;
    }
    m_isLoaded = true;

    for (const Ref<GameObject>& button : m_enemyButtonsList)
        Destroy(button);
    m_enemyButtonsList.clear();

    // Each page starts again at the top of the column.
    const int perPage = EntriesPerPage();
    for (int i = 0; const EnemyInfo& entry : m_enemyContainer.EnemyInfos) {
        GameObject& button = Instantiate(buttonTest, gameObject);
        button.transform.SetLocalScale(1);
        button.transform.SetLocalPosition({kFirstButton.x, kFirstButton.y - kButtonPitch * (i % perPage), 0});
        auto& clickable = *button.GetComponent<Button>();
        // A long name would spill over the column.
        clickable.label.text =
            CutToWidth(entry.EnemyName, clickable.label.style, clickable.size.x - kLabelMargin);
        clickable.clicked.Subscribe(*this, [this, name = entry.EnemyName] { EnemyButtonClick(name); });
        m_enemyButtonsList.push_back(button);
        ++i;
    }
    ShowPage(m_page);
    return true;
}

int ToolEnemyMaker::EntriesPerPage() const
{
    return m_entriesShown > 0 ? m_entriesShown : std::max<int>(std::ssize(m_enemyContainer.EnemyInfos), 1);
}

void ToolEnemyMaker::ShowPage(int page)
{
    const int count = static_cast<int>(m_enemyButtonsList.size());
    const int perPage = EntriesPerPage();
    m_page = ShowPageOf(m_enemyButtonsList, page, perPage);
    if (m_pageLabel) {
        const int first = m_page * perPage;
        m_pageLabel->text = !m_isLoaded  ? "not loaded"
                            : count == 0 ? "none"
                                         : fmt::format("{}\u2013{} of {}", first + 1,
                                                       std::min(first + perPage, count), count);
    }
}

void ToolEnemyMaker::EnemyButtonClick(const std::string& name)
{
    const auto& entries = m_enemyContainer.EnemyInfos;
    const auto entry = std::ranges::find(entries, name, &EnemyInfo::EnemyName);
    if (entry == entries.end()) {
        m_message.Refuse("the catalogue has no entry \"{}\"", name);
        return;
    }
    m_inputEnemyName->SetText(entry->EnemyName);
    m_inputEnemyType->SetText(fmt::format("{}", entry->EnemyType));
    m_inputEnemyMoveNum->SetText(fmt::format("{}", entry->MovePattern));
    m_inputEnemyAttackNum->SetText(fmt::format("{}", entry->AttackPattern));
    m_inputEnemyAttackWaitTimeNum->SetText(fmt::format("{}", entry->WaitAttackFrame));
    m_inputEnemyHp->SetText(fmt::format("{}", entry->EnemyHP));
    m_inputEnemySoul->SetText(fmt::format("{}", entry->EnemySoul));
    m_inputEnemySize->SetText(fmt::format("{}", entry->enemySize));
    m_toggleClearScreen->isOn = entry->isClearScreen;
    // Saves once kept the space around a name, and a name of spaces alone reads back as none. Save takes
    // the name without that space, so it writes into such an entry never.
    const std::string saved = ReadName(*m_inputEnemyName);
    if (saved.empty()) {
        m_message.Refuse(
            "an entry with no name is in the fields: the game leaves it out, and Save cannot write into it");
    } else if (saved != name) {
        m_message.Done("\"{}\" is in the fields: Save writes under \"{}\", without the space around it", name,
                       saved);
    } else {
        m_message.Done("\"{}\" is in the fields: Save writes into it", name);
    }
}

// Every field is read before any is kept, so a bad one leaves the values as they were. A refusal names
// a field by its caption on the screen.
void ToolEnemyMaker::GetFieldData()
{
    const int type = ReadWholeNumber(*m_inputEnemyType, "type");
    // A wave gives the path in the game; the one that the entry is tried on is one that a wave can give.
    const int move = ReadWholeNumber(*m_inputEnemyMoveNum, "move", 1, EnemyPaths::kWaveCount);
    const int attack = ReadWholeNumber(*m_inputEnemyAttackNum, "attack");
    const int wait = ReadWholeNumber(*m_inputEnemyAttackWaitTimeNum, "wait");
    const int hp = ReadWholeNumber(*m_inputEnemyHp, "hp");
    const int soul = ReadWholeNumber(*m_inputEnemySoul, "souls");
    const float size = ReadDecimal(*m_inputEnemySize, "size");
    // The game's catalogue leaves such an entry out, and a try would fly what no stage can.
    EnemyInfo checked;
    checked.EnemyHP = hp;
    checked.EnemySoul = soul;
    checked.WaitAttackFrame = wait;
    checked.enemySize = size;
    if (const std::optional<std::string> problem = checked.OutOfBounds()) {
        throw std::invalid_argument(InCaptions(
            *problem,
            {{"EnemyHP", "hp"}, {"EnemySoul", "souls"}, {"WaitAttackFrame", "wait"}, {"enemySize", "size"}}));
    }

    m_enemyName = ReadName(*m_inputEnemyName);
    m_enemyType = type;
    m_enemyMoveNum = move;
    m_enemyAttackNum = attack;
    m_waitTimeNum = wait;
    m_enemyHp = hp;
    m_enemySoul = soul;
    m_enemySize = size;
    m_isClearScreen = m_toggleClearScreen->isOn;
}

EnemyInfo ToolEnemyMaker::EntryFromFields() const
{
    EnemyInfo entry;
    entry.Clear();
    entry.EnemyType = m_enemyType;
    entry.MovePattern = m_enemyMoveNum;
    entry.AttackPattern = m_enemyAttackNum;
    entry.WaitAttackFrame = m_waitTimeNum;
    entry.EnemyName = m_enemyName;
    entry.EnemyHP = m_enemyHp;
    entry.EnemySoul = m_enemySoul;
    entry.enemySize = m_enemySize;
    entry.isClearScreen = m_isClearScreen;
    return entry;
}

bool ToolEnemyMaker::EditEnemy()
{
    auto& entries = m_enemyContainer.EnemyInfos;
    const auto entry = std::ranges::find(entries, ReadName(*m_inputEnemyName), &EnemyInfo::EnemyName);
    if (entry == entries.end())
        return false;
    GetFieldData();
    *entry = EntryFromFields();
    return true;
}

void ToolEnemyMaker::AddEnemy()
{
    GetFieldData();
    m_enemyContainer.EnemyInfos.push_back(EntryFromFields());
}

void ToolEnemyMaker::SaveEnemy()
{
    if (ReadName(*m_inputEnemyName).empty()) {
        Log::Warning("이름을 적어라.");
        m_message.Show("the enemy is not saved: write its name first");
        return;
    }
    // Saving then would write one entry over every entry of the file that could not be read.
    if (!m_isLoaded) {
        m_message.Refuse(
            "the enemy is not saved: the catalogue in the store could not be loaded, so mend it first");
        return;
    }
    // Kept aside, so that a document that cannot be written is not left half edited either.
    const EnemyContainer before = m_enemyContainer;
    bool isEdited = false;
    try {
        isEdited = EditEnemy();
        if (!isEdited)
            AddEnemy();
    } catch (const std::exception& error) {
        m_message.Refuse("the enemy is not saved: {}", error.what());
        return;
    }
    try {
        WriteToolDocument(kFile, m_enemyContainer.ToXml());
    } catch (const std::exception& error) {
        m_enemyContainer = before;
        m_message.Fail("the enemy catalogue cannot be written: {}", error.what());
        return;
    }
    // An entry added to a full page lands on a page that does not show, so it says where it is.
    const auto& entries = m_enemyContainer.EnemyInfos;
    const auto place = std::ranges::find(entries, m_enemyName, &EnemyInfo::EnemyName) - entries.begin();
    if (LoadEnemyData()) {
        m_message.Done("\"{}\" is {} in {} as entry {} of {}", m_enemyName, isEdited ? "saved" : "added",
                       kFile, place + 1, entries.size());
    }
}

void ToolEnemyMaker::StartEnemyPattern()
{
    try {
        GetFieldData();
    } catch (const std::exception& error) {
        m_message.Refuse("the enemy cannot be tried: {}", error.what());
        return;
    }
    CreateEnemy();
}

void ToolEnemyMaker::CreateEnemy()
{
    if (!m_generator || !m_generator->IsLoadEnd()) {
        m_message.Refuse("there is no wave player with enemies to try: open the tool on stages 2 to 5");
        return;
    }
    GameObject& enemy = m_generator->GetEnemy(m_enemyType);
    enemy.GetComponent<SEEnemyMove>()->SetMovePattern(m_enemyMoveNum);
    enemy.GetComponent<SEEnemyAttack>()->SetAttackPattern(m_enemyAttackNum, m_waitTimeNum);
    m_enemyNewHP = EnemyBase::HpForPlayers(static_cast<float>(m_enemyHp));
    enemy.GetComponent<EnemyBase>()->SetEnemyInfo(m_enemyNewHP, m_enemySoul, m_isClearScreen);
    enemy.transform.SetLocalScale(m_enemySize);
    enemy.SetActive(true);
    const std::string tried =
        m_enemyName.empty() ? "an enemy with no name" : fmt::format("\"{}\"", m_enemyName);
    m_message.Done("{} is tried: kind {}, path {}, attack {}", tried, m_enemyType, m_enemyMoveNum,
                   m_enemyAttackNum);
}

} // namespace lf
