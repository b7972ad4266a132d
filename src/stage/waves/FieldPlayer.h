#pragma once

#include "core/BaseObject.h"
#include "core/Ring.h"
#include "engine/data/Resources.h"
#include "stage/waves/EnemyContainer.h"
#include "stage/waves/SEFieldContainer.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <set>

namespace lf {

// Plays the wave list of one of stages 2 to 5 from seven pools of enemies. Bad data is reported as an
// error when it is loaded and then left out, so that a list always comes to its end. Each fault is
// reported once, however often its data is loaded again.
class FieldPlayer final : public BaseObject {
public:
    static constexpr int kDollPoolSize = 50;
    static constexpr int kPoolSize = 10; // of every other kind
    // The resource names of the enemy catalogue and of a stage's wave list; a stage other than 3, 4
    // and 5 plays stage 2's.
    static constexpr const char* kCatalogue = "Enemies";
    static std::string ListName(int stage);

    // Each carries `EnemyBase`, `SEEnemyMove` and `SEEnemyAttack`.
    Template m_monRedDoll, m_monTree, m_monGoblin, m_monSchema, m_monHanya, m_monGhost, m_monLight;
    // Where the catalogue and the lists come from, by their resource names.
    std::function<std::string(std::string_view)> loadText = LoadText;

    bool IsLoadEnd() const { return m_isLoadEnd; }
    // Reloads the data of that stage (2 to 5) and plays from entry `startIndex`. Enemies on the field,
    // and a partner wave that is still spawning, carry on.
    void RestartField(int playStageNum, int startIndex);
    bool IsEndSpawn() const { return m_isSpawnEnd; }
    void StartFieldEnemySpawn() { m_isStartSpawn = true; }

    // The next enemy of that `ENEMY_TYPE_`, even if it is still alive; an unknown kind means the doll.
    // Only once `IsLoadEnd`.
    GameObject& GetEnemy(int enemyType);
    // Sends one enemy out on path `moveType`.
    void SpawnEnemy(const EnemyInfo& enemy, int moveType);

    void EnemyDataMapping();
    void LoadFieldData();
    void GenerateEnemy();

private:
    static constexpr int kKindCount = 7;

    void Start() override;
    void Update() override;

    void LoadData();
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args);
    template <class Document>
    Document Load(std::string_view resource);
    const SEFieldInfo* WaveAt(int index) const;
    void BeginWave();
    void ProcessSpawn();
    void SpawnEnemyOf(const SEFieldInfo& wave);
    Routine SameTimeSpawn(SEFieldInfo fieldInfo);

    std::array<Ring<Ref<GameObject>>, kKindCount> m_pools;
    Ref<GameObject> m_enemyObject; // the last one taken, which a held list waits for

    int m_stageNum = 2;
    std::map<std::string, EnemyInfo> m_enemyMap;
    std::set<std::string> m_reported;
    SEFieldContainer m_fieldContainer;
    SEFieldInfo m_fieldInfo;

    int m_nowSpawnIndex = 0;
    int m_nowSpawnEnemyCount = 0;
    int m_nowWaitSpawnFrame = 0;
    int m_nowNextSpawnFrame = 0;
    bool m_isStartSpawn = false;
    bool m_isSpawnEnd = false;
    bool m_isStopSpawn = false;
    bool m_isLoadEnd = false;
};

} // namespace lf
