#pragma once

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
// row; an entry button selects the entry and fills the fields. Save overwrites the selected entry, Add
// appends one, Start plays the game's own list from the typed index. A mistake is logged and changes
// nothing.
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

    // The buttons' click handlers.
    void LoadStage2() { LoadFieldData(2); }
    void LoadStage3() { LoadFieldData(3); }
    void LoadStage4() { LoadFieldData(4); }
    void LoadStage5() { LoadFieldData(5); }
    void SaveField();
    void AddField();
    void StartField();
    void FieldButtonClick(int index);

    const SEFieldContainer& Document() const { return m_fieldContainer; }
    const std::vector<Ref<GameObject>>& EntryButtons() const { return m_fieldBtnList; }
    int SelectedIndex() const { return m_selectedIndex; }
    int NowStage() const { return m_nowStage; }

private:
    void LoadFieldData(int stageNum);
    void CreateFieldButtons();
    void GetFieldData();
    SEFieldInfo EntryFromFields() const;
    void SaveXML();
    bool HasList() const;
    // Lights the selected entry's button, so that the designer sees where Save writes.
    void ShowSelection();

    std::vector<Ref<GameObject>> m_fieldBtnList;
    std::string m_enemyName;
    int m_spawnCount = 0, m_waitFrame = 0, m_nextSpawnFrame = 0, m_moveType = 0;
    int m_startIndex = 0;
    bool m_isStopSpawn = false, m_isSameTimeSpawn = false;
    int m_selectedIndex = INVALID_INDEX;
    int m_nowStage = 0; // 0 until a list has been loaded
    SEFieldContainer m_fieldContainer;
    Color m_entryColor; // of an entry button that is not selected
};

} // namespace lf
