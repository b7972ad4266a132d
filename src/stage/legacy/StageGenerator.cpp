/*
 * Builds a random wave list, stores it as XML and plays a stored list from enemy pools.
 * `GenerateStage` alternates between runs of doll groups and runs of middle enemies until the
 * summed waits reach the stage's length, then writes the file. `LoadData` reads that file into a
 * separate list, which `Update` plays entry by entry through `SpawnEnemy`. Generating therefore
 * leaves the list being played untouched until the next load. `Start` has to fill the pools before
 * anything can be spawned.
 */
#include "stage/legacy/StageGenerator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/legacy/EnemyMovePattern.h"
#include "stage/tools/ToolDocuments.h"

#include <algorithm>

namespace lf {
namespace {

// Groups 0 to 2 draw a path for each doll from a range; groups 3 to 6 keep one fixed path.
constexpr int kGroupPatterns = 7;
// A draw from 0 to 99 must reach this value, so 29 of 100 groups draw a second path.
constexpr int kSecondPatternChance = 71; // of 100
constexpr int kMidPaths = 4;

// The zaco paths of groups 3 to 6, and the second paths that those groups may bring.
constexpr int kFixedPaths[] = {14, 15, 16, 17};
// Runs parallel to `kFixedPaths` and is also indexed by group minus 3: group 3 flies path 14 with
// 16 beside it, group 6 flies 17 with 15.
constexpr int kFixedSecondPaths[] = {16, 17, 14, 15};

bool IsZacoPath(int path)
{
    return path >= 0 && path < EnemyPaths::kZacoCount;
}

bool IsKnownKind(int kind)
{
    // Relies on the kind numbers being contiguous; a kind added outside this range would be
    // refused by `SetEnemyList`.
    return kind >= StageGenerator::ENEMY_TYPE_DOLL && kind <= StageGenerator::ENEMY_TYPE_HANNYA;
}

} // namespace

std::filesystem::path StageGenerator::StageFile()
{
    return std::filesystem::path("StageInfoXML") / "NewStage.xml";
}

void StageGenerator::Start()
{
    // A kind without a template gets an empty pool, which `GetEnemy` copes with, so the other
    // kinds still work.
    const auto fill = [](std::vector<Ref<GameObject>>& pool, const Template& source, Vec3 place) {
        if (!source) {
            Log::Warning("the stage generator has no template of {}: that kind is never spawned",
                         source.name.empty() ? "a kind" : source.name);
            return;
        }
        for (int made = 0; made < kPoolSize; ++made) {
            GameObject& enemy = Instantiate(source, place);
            // Pooled enemies wait inactive until `SpawnEnemy` has given them a path.
            enemy.SetActive(false);
            pool.push_back(enemy);
        }
    };
    // Four kinds share the doll's starting place; only the hannya uses its own template's.
    const Vec3 dollPlace = monRedDoll.position;
    fill(EnemyDollList, monRedDoll, dollPlace);
    fill(EnemySchemaList, monSchema, dollPlace);
    fill(EnemyTreeList, monTree, dollPlace);
    fill(EnemyGoblinList, monGoblin, dollPlace);
    fill(EnemyHanyaList, monHanya, monHanya.position);
    generateStageData = {};
}

// Returns the pool of a kind and points `index` at that pool's own cursor, so the caller can
// advance it. For an unknown kind it returns null and leaves `index` as it was, so the pool must
// be tested before the cursor is used.
std::vector<Ref<GameObject>>* StageGenerator::PoolOf(int enemyType, int*& index)
{
    switch (enemyType) {
    case ENEMY_TYPE_DOLL:
        index = &EnemyDollIndex;
        return &EnemyDollList;
    case ENEMY_TYPE_TREE:
        index = &EnemyTreeIndex;
        return &EnemyTreeList;
    case ENEMY_TYPE_GOBLIN:
        index = &EnemyGoblinIndex;
        return &EnemyGoblinList;
    case ENEMY_TYPE_SCHEMA:
        index = &EnemySchemaIndex;
        return &EnemySchemaList;
    case ENEMY_TYPE_HANNYA:
        index = &EnemyHanyaIndex;
        return &EnemyHanyaList;
    default:
        return nullptr;
    }
}

Ref<GameObject> StageGenerator::GetEnemy(int enemyType)
{
    int* index = nullptr;
    std::vector<Ref<GameObject>>* pool = PoolOf(enemyType, index);
    if (!pool || pool->empty())
        return enemyObject;
    enemyObject = (*pool)[*index];
    // Each kind wraps on its own: after the enemy at 49 the cursor goes back to 0, whether or not
    // that enemy is still flying.
    if (++*index >= std::ssize(*pool))
        *index = 0;
    return enemyObject;
}

void StageGenerator::SpawnEnemy(const StageInfo& info)
{
    // Kinds outside 1 to 4 are treated as dolls, so their path must be a zaco path.
    const bool isMiddle = info.EnemyType >= ENEMY_TYPE_TREE && info.EnemyType <= ENEMY_TYPE_HANNYA;
    // Set before the path is checked, so an entry that is left out still keeps its wait and the
    // rest of the list stays in time.
    nextSpawnCount = info.NextSpawnTime;
    if (!isMiddle && !IsZacoPath(info.MovePattern)) {
        Log::Warning("the stage generator's doll has no path {}: it is left out", info.MovePattern);
        return;
    }
    const Ref<GameObject> enemy = GetEnemy(isMiddle ? info.EnemyType : ENEMY_TYPE_DOLL);
    const Ref<EnemyMovePattern> mover = enemy ? enemy->GetComponent<EnemyMovePattern>() : nullptr;
    if (mover) {
        if (isMiddle)
            mover->SetMidTypeMovePattern(info.MovePattern);
        else
            mover->SetZacoTypePattenr(info.MovePattern);
        // The path is queued first, so the enemy has somewhere to fly from the moment it becomes
        // active.
        enemy->SetActive(true);
    } else {
        Log::Warning("the stage generator has no enemy of kind {} to spawn", info.EnemyType);
    }
}

void StageGenerator::SpawnEnemy(int index)
{
    // A doll with no path would never show, yet count as an enemy on the field.
    if (!IsZacoPath(index)) {
        Log::Warning("the stage generator has no path {} for a doll: paths are 0 to {}", index,
                     EnemyPaths::kZacoCount - 1);
        return;
    }
    const Ref<GameObject> doll = GetEnemy(ENEMY_TYPE_DOLL);
    if (!doll) {
        Log::Warning("the stage generator has no doll to spawn");
        return;
    }
    // Each call leaves one more idle mover on the doll; only the first one flies it.
    doll->AddComponent<EnemyMovePattern>();
    doll->GetComponent<EnemyMovePattern>()->SetZacoTypePattenr(index);
    doll->SetActive(true);
}

void StageGenerator::LoadData()
{
    try {
        // If reading or parsing throws, the assignment never happens: the list loaded before and
        // its playing state stay as they were.
        stageData = StageContainer::FromXml(ReadToolDocument(StageFile()));
    } catch (const std::exception& error) {
        Log::Warning("the generated stage cannot be loaded, so nothing plays: {}", error.what());
        return;
    }
    spawnMaxCount = static_cast<int>(stageData.StageInfos.size());
    spawnStart = true;
}

void StageGenerator::Update()
{
    if (!spawnStart)
        return;
    if (spawnIndex >= spawnMaxCount) {
        spawnStart = false;
        return;
    }
    // The count starts again at 1 in the frame of a spawn, so a wait of 25 brings the next entry
    // 26 frames later and a wait of 0 brings it on the next frame.
    if (nowWaitCount > nextSpawnCount) {
        SpawnEnemy(stageData.StageInfos[spawnIndex]);
        ++spawnIndex;
        nowWaitCount = 0;
    }
    ++nowWaitCount;
}

void StageGenerator::SetEnemyList(const std::vector<int>& enemyList)
{
    if (enemyList.empty()) {
        Log::Warning(
            "the stage generator needs at least one kind of middle enemy: the kinds stay as they were");
        return;
    }
    // The whole list is checked before it is taken over, so one bad kind never leaves a
    // half-changed selection.
    if (const auto unknown = std::ranges::find_if_not(enemyList, IsKnownKind); unknown != enemyList.end()) {
        Log::Warning("the stage generator knows no enemy kind {}: the kinds stay as they were", *unknown);
        return;
    }
    EnemyTypeList = enemyList;
}

void StageGenerator::GenerateStage()
{
    // `GenerateMidType` draws an element of this list, so it must not be empty.
    if (EnemyTypeList.empty()) {
        Log::Warning("the stage generator has no kind for middle enemies: choose at least one");
        return;
    }

    generateStageData.StageInfos.clear();
    stageTotalTime = 0;
    for (;;) {
        // Each run is one or two rounds long, where a round is a whole group of dolls or a single
        // middle enemy.
        generateEnemyCountMax = Random::Between(1, 2);
        do {
            // Time is tested before a round, not inside it, so the list can run past the end. At
            // 17990 of 18000, a group of 9 dolls with waits of 30 is still added whole and brings
            // the total to 18260.
            if (stageTotalTime >= stageEndTime) {
                try {
                    WriteToolDocument(StageFile(), generateStageData.ToXml());
                } catch (const std::exception& error) {
                    Log::Error("the generated stage cannot be stored: {}", error.what());
                }
                return;
            }
            if (generateState == 0)
                GenerateZaco();
            else
                GenerateMidType();
        } while (++nowGenerateEnemyCount < generateEnemyCountMax);
        nowGenerateEnemyCount = 0;
        // Swaps between dolls (0) and middle enemies (1) for the next run.
        generateState = generateState == 0 ? 1 : 0;
    }
}

void StageGenerator::GenerateZaco()
{
    int group = 0;
    // Draws again until the group differs from the one before; the initial -1 matches no group, so
    // the first draw always stands.
    do
        group = Random::Below(0, kGroupPatterns);
    while (group == beforeMovePattern);
    beforeMovePattern = group;

    int secondPattern = -1;
    if (Random::Below(0, 100) >= kSecondPatternChance) {
        if (group <= 2) {
            do
                secondPattern = Random::Below(0, 6);
            while (secondPattern == group);
        } else {
            secondPattern = kFixedSecondPaths[group - 3];
        }
    }

    // Gives 5 to 9 dolls that all share one wait, 25 to 34 frames for the ranged groups and 15 to
    // 24 for the fixed ones. Six dolls with a wait of 30 add 180 to the stage time.
    const int count = Random::Below(5, 10);
    const int wait = group <= 2 ? Random::Below(25, 35) : Random::Below(15, 25);
    Random::Below(60, 100); // drawn and never used, but it keeps the lists that seeds give

    for (int made = 0; made < count; ++made) {
        int path = 0;
        switch (group) {
        case 0:
            path = Random::Below(0, 3);
            break;
        case 1:
            path = Random::Below(4, 9);
            break;
        case 2:
            path = Random::Below(10, 13);
            break;
        default:
            path = kFixedPaths[group - 3];
            break;
        }
        AddEnemy(ENEMY_TYPE_DOLL, path, wait, secondPattern);
    }
}

void StageGenerator::GenerateMidType()
{
    // Drawing by position means that a kind listed twice comes up twice as often.
    const int kind = EnemyTypeList[Random::Below(0, static_cast<int>(EnemyTypeList.size()))];
    const int wait = Random::Below(100, 180);
    int path = 0;
    // These are the numbers of `SetMidTypeMovePattern`, 0 to 3, and the same one is not used twice
    // running. With fewer than two paths this loop could not end.
    do
        path = Random::Below(0, kMidPaths);
    while (path == beforeMidTypeMovePattern);
    beforeMidTypeMovePattern = path;
    AddEnemy(kind, path, wait, -1);
}

void StageGenerator::AddEnemy(int enemyType, int movePattern, int nextSpawnTime, int secondPattern)
{
    // The second path flies with no wait, so the main entry follows on the next frame.
    if (secondPattern > 0) {
        generateStageData.StageInfos.push_back(
            {.EnemyType = enemyType, .MovePattern = secondPattern, .NextSpawnTime = 0});
    }
    generateStageData.StageInfos.push_back(
        {.EnemyType = enemyType, .MovePattern = movePattern, .NextSpawnTime = nextSpawnTime});
    // Adds up waits, not played frames: `Update` needs one frame more for each entry.
    stageTotalTime += nextSpawnTime;
}

} // namespace lf
