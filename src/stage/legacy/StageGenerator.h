#pragma once

#include "core/BaseObject.h"
#include "stage/legacy/StageContainer.h"

#include <filesystem>
#include <vector>

namespace lf {

// The older random wave generator over five kinds of enemy. It writes a generated list to the store,
// reads it back and plays it from pools of enemies that fly the stage-1 paths (`EnemyMovePattern`).
// A designer drives it from the mover view; no stage of the game uses it.
class StageGenerator final : public BaseObject {
public:
    static constexpr int ENEMY_TYPE_DOLL = 0;
    static constexpr int ENEMY_TYPE_TREE = 1;
    static constexpr int ENEMY_TYPE_GOBLIN = 2;
    static constexpr int ENEMY_TYPE_SCHEMA = 3;
    static constexpr int ENEMY_TYPE_HANNYA = 4;
    static constexpr int kPoolSize = 50;

    // Where the generated list is kept, in the store folder.
    static std::filesystem::path StageFile();

    // Each carries `EnemyMovePattern` and `EnemyBase`.
    Template monSchema, monTree, monGoblin, monRedDoll, monHanya;

    // Reads the stored list and plays it from where the last one stopped. Nothing plays if the file is
    // missing or is not a wave list; that is logged.
    void LoadData();
    void SpawnEnemy(const StageInfo& info);
    // One doll on zaco path `index`.
    void SpawnEnemy(int index);
    // The next pooled enemy of that kind, in use or not; another kind gives the last one again, which
    // may be absent.
    Ref<GameObject> GetEnemy(int enemyType);
    // The kinds that middle enemies are drawn from. An empty list, or one with a kind other than 0 to
    // 4, is refused.
    void SetEnemyList(const std::vector<int>& enemyList);
    // A new random list, written to the store. Refused while there is no kind for middle enemies.
    void GenerateStage();

    const StageContainer& PlayingData() const { return stageData; }
    const StageContainer& GeneratedData() const { return generateStageData; }
    bool IsPlaying() const { return spawnStart; }
    int SpawnIndex() const { return spawnIndex; }
    int StageTotalTime() const { return stageTotalTime; }

private:
    void Start() override;
    void Update() override;

    void GenerateZaco();
    void GenerateMidType();
    void AddEnemy(int enemyType, int movePattern, int nextSpawnTime, int secondPattern);
    std::vector<Ref<GameObject>>* PoolOf(int enemyType, int*& index);

    std::vector<Ref<GameObject>> EnemyDollList, EnemyTreeList, EnemyGoblinList, EnemySchemaList,
        EnemyHanyaList;
    std::vector<int> EnemyTypeList;
    int EnemyDollIndex = 0, EnemyTreeIndex = 0, EnemyGoblinIndex = 0, EnemySchemaIndex = 0,
        EnemyHanyaIndex = 0;
    Ref<GameObject> enemyObject;
    StageContainer stageData;
    StageContainer generateStageData;
    int spawnIndex = 0;
    int nextSpawnCount = 60;
    int nowWaitCount = 0;
    int spawnMaxCount = 0;
    bool spawnStart = false;
    int stageTotalTime = 0;
    int stageEndTime = 18000;
    int beforeMovePattern = -1;
    int beforeMidTypeMovePattern = -1;
    int generateEnemyCountMax = 0;
    int nowGenerateEnemyCount = 0;
    int generateState = 0;
};

} // namespace lf
