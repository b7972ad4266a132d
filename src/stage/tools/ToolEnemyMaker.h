#pragma once

#include "stage/tools/ToolMessage.h"
#include "stage/waves/EnemyContainer.h"
#include "stage/waves/FieldPlayer.h"

#include "engine/scene/Scene.h"

#include <vector>

namespace lf {

class TextInput;
class Toggle;

// The enemy-catalogue editor. It edits the catalogue in the store folder (a copy of the game's until
// the first save), lists its entries as buttons that fill the fields, saves an entry by its name and
// sends the typed enemy out from the wave player's pools to try it. The buttons come a page of
// `m_entriesShown` at a time. A mistake, a number out of the catalogue's bounds among them, is refused on
// the message line and in the log, and changes nothing; a catalogue that cannot be read is never saved
// over.
class ToolEnemyMaker final : public Component {
public:
    static constexpr const char* kFile = "Enemies.xml";
    static constexpr const char* kResource = FieldPlayer::kCatalogue;

    Ref<TextInput> m_inputEnemyName;
    Ref<TextInput> m_inputEnemyHp;
    Ref<TextInput> m_inputEnemySoul;
    Ref<TextInput> m_inputEnemyType;
    Ref<TextInput> m_inputEnemyMoveNum;
    Ref<TextInput> m_inputEnemyAttackNum;
    Ref<TextInput> m_inputEnemyAttackWaitTimeNum;
    Ref<TextInput> m_inputEnemySize;
    Ref<Toggle> m_toggleClearScreen;
    // A `Button` with its label on the child "Text".
    Template buttonTest;
    Ref<FieldPlayer> m_generator;
    // Which entries show.
    Ref<Label> m_pageLabel;
    ToolMessage m_message;
    // Entry buttons on a page; with 0 every entry shows.
    int m_entriesShown = 0;

    // The buttons' click handlers.
    void SaveEnemy();
    void StartEnemyPattern();
    void EnemyButtonClick(const std::string& name);
    void PreviousPage() { ShowPage(m_page - 1); }
    void NextPage() { ShowPage(m_page + 1); }

    const EnemyContainer& Document() const { return m_enemyContainer; }
    const std::vector<Ref<GameObject>>& EntryButtons() const { return m_enemyButtonsList; }
    int Page() const { return m_page; }

private:
    void Start() override;

    bool LoadEnemyData();
    int EntriesPerPage() const;
    // Shows the buttons of that page (kept inside the catalogue) and hides the others.
    void ShowPage(int page);
    bool EditEnemy();
    void AddEnemy();
    void GetFieldData();
    EnemyInfo EntryFromFields() const;
    void CreateEnemy();

    std::vector<Ref<GameObject>> m_enemyButtonsList;
    EnemyContainer m_enemyContainer;
    std::string m_enemyName;
    int m_enemyHp = 0, m_enemySoul = 0, m_enemyType = 0, m_enemyMoveNum = 0, m_enemyAttackNum = 0,
        m_waitTimeNum = 0;
    float m_enemySize = 0;
    bool m_isClearScreen = false;
    float m_enemyNewHP = 0;  // of the last test enemy, with the co-op factor when two ships fly
    bool m_isLoaded = false; // whether a catalogue has been read
    int m_page = 0;
};

} // namespace lf
