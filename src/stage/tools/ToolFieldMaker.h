#pragma once

#include "stage/tools/ToolMessage.h"
#include "stage/waves/SEFieldContainer.h"

#include "engine/scene/Scene.h"

#include <filesystem>
#include <vector>

namespace lf {

class FieldPlayer;
class TextInput;
class Toggle;

// The wave-list editor of stages 2 to 5. A stage button loads that stage's list from the store folder
// (a copy of the game's until the first save) and lays out one numbered button per entry, forty to a
// row, a page of `m_rowsShown` rows at a time; an entry button selects the entry and fills the fields.
// Save overwrites the selected entry, Add appends one, Start plays the game's own list from the typed
// index. A mistake is refused on the message line and in the log, and changes nothing.
class ToolFieldMaker final : public Component {
public:
    static constexpr int INVALID_INDEX = -1;
    static constexpr int kButtonsPerRow = 40;

    // Stage numbers other than 3, 4 and 5 mean stage 2.
    static std::filesystem::path FieldFile(int stageNum);
    static std::string FieldResource(int stageNum);
    // Entries in the game's own wave list of a stage, which Start plays; 0 if it cannot be read.
    static int GameListLength(int stageNum);

    Ref<TextInput> m_inputName;
    Ref<TextInput> m_inputSpawnCount;
    Ref<TextInput> m_inputWaitFrame;
    Ref<TextInput> m_inputNextSpawnFrame;
    Ref<TextInput> m_inputMoveType;
    Ref<TextInput> m_inputStartIndex;
    Ref<Toggle> m_toggleStopSpawn;
    Ref<Toggle> m_toggleSameTimeSpawn;
    // A `Button` with its label on the child "Text".
    Template m_fieldButton;
    Ref<FieldPlayer> m_fieldPlayer;
    // Which stage's list is loaded, and which of its entries show.
    Ref<Label> m_listLabel;
    ToolMessage m_message;
    // Rows of entry buttons on a page; with 0 every row shows.
    int m_rowsShown = 0;

    // The buttons' click handlers.
    void LoadStage2() { LoadStage(2); }
    void LoadStage3() { LoadStage(3); }
    void LoadStage4() { LoadStage(4); }
    void LoadStage5() { LoadStage(5); }
    void SaveField();
    void AddField();
    void StartField();
    void FieldButtonClick(int index);
    void PreviousPage() { ShowPage(m_page - 1); }
    void NextPage() { ShowPage(m_page + 1); }

    const SEFieldContainer& Document() const { return m_fieldContainer; }
    const std::vector<Ref<GameObject>>& EntryButtons() const { return m_fieldBtnList; }
    int SelectedIndex() const { return m_selectedIndex; }
    int NowStage() const { return m_nowStage; }
    int Page() const { return m_page; }

private:
    void Start() override { ShowPage(0); }

    bool LoadFieldData(int stageNum);
    void LoadStage(int stageNum);
    void CreateFieldButtons();
    void GetFieldData();
    SEFieldInfo EntryFromFields() const;
    bool SaveXML();
    bool HasList();
    // Lights the selected entry's button, so that the designer sees where Save writes.
    void ShowSelection();
    int EntriesPerPage() const;
    // Shows the buttons of that page (kept inside the list) and hides the others.
    void ShowPage(int page);

    std::vector<Ref<GameObject>> m_fieldBtnList;
    std::string m_enemyName;
    int m_spawnCount = 0, m_waitFrame = 0, m_nextSpawnFrame = 0, m_moveType = 0;
    int m_startIndex = 0;
    bool m_isStopSpawn = false, m_isSameTimeSpawn = false;
    int m_selectedIndex = INVALID_INDEX;
    int m_nowStage = 0; // 0 until a list has been loaded
    int m_page = 0;
    SEFieldContainer m_fieldContainer;
    Color m_entryColor; // of an entry button that is not selected
};

} // namespace lf
