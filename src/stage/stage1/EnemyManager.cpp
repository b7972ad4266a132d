/*
 * Runs the first stage as a script: it opens the doors, plays the hero's entrance, then steps
 * through a fixed list of spawns up to the boss. `Update` moves through the opening states and
 * then calls `ProcessSpawn` once per unpaused frame. Each spawn method is called again every frame
 * until it advances `spawnStep` itself, so it keeps its progress in shared counters that must be
 * back at zero when the next step begins. Enemies come from pools filled in `Start`.
 */
#include "stage/stage1/EnemyManager.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "player/hud/InGameUI.h"
#include "stage/ClearScreenCheck.h"
#include "stage/StageDirectionManager.h"
#include "stage/enemies/EnemyBase.h"
#include "stage/stage1/Stage1Enemy.h"

namespace lf {
namespace {

constexpr int kDoorFrames = 80;
constexpr int kEntranceFrames = 240;
constexpr int kMothSpacing = 30;
// Counted in calls of `IsClearScreen`, not in checks of the scene.
constexpr int kStragglerPatience = 1200;

} // namespace

// Runs the current step for one frame. Steps are numbered without gaps because each one moves on
// by adding 1; after the last, no case matches and nothing more is spawned.
void EnemyManager::ProcessSpawn()
{
    // clang-format off
    switch (spawnStep) {
    // Through the clouds: moths in rows, then bats among them.
    case 0: return SpawnMidPattern(0);
    case 1: return SpawnMidPattern(1);
    case 2: return SpawnLeftPattern(5);
    case 3: return SpawnRightPattern(5);
    case 4: return SpawnMidZaco1(0, 60);
    case 5: return SpawnRightPattern(10);
    case 6: return SpawnMidZaco1(1, 60);
    case 7: return SpawnLeftPattern(10);
    // A delay of 0 launches this bat on the step's first frame; the next step's bat follows 61
    // frames later.
    case 8: return SpawnMidZaco1(0, 0);
    case 9: return SpawnMidZaco1(1, 60);
    case 10: return SpawnWait(120);
    case 11: return SpawnMidPattern(1);
    // Ten beats, 30 frames apart, each with a moth on path 14 and one on path 15: 20 moths in all.
    case 12: return SpawnZaco(14, 30, 10, 15);
    case 13: return SpawnZaco(16, 30, 10, 17);
    case 14: return DescendWhenClear();

    // Over the town: carp and bells join in, first alone and then together.
    case 15: return SpawnWait(420);
    // A series of one launches and finishes within a single frame.
    case 16: return SpawnMidEnemy(POOL_CARP, 0, 1, 1);
    case 17: return SpawnMidPattern(0);
    case 18: return SpawnMidPattern(1);
    case 19: return SpawnMidEnemy(POOL_CARP, 1, 1, 1);
    case 20: return SpawnWait(120);
    case 21: return SpawnMidPattern(0);
    case 22: return SpawnMidPattern(1);
    case 23: return SpawnWait(60);
    case 24: return SpawnMidEnemy(POOL_BELL, 2, 1, 1);
    case 25: return SpawnZaco(14, 30, 10, 15);
    case 26: return SpawnZaco(16, 30, 10, 17);
    case 27: return SpawnMidZaco1(0, 0);
    case 28: return SpawnMidZaco1(1, 60);
    case 29: return SpawnWait(120);
    case 30: return SpawnZaco(14, 10, 10, 16);
    case 31: return SpawnZaco(14, 15, 10, 16);
    case 32: return SpawnMidEnemy(POOL_BELL, 0, 1, 1);
    case 33: return SpawnLeftPattern(5);
    case 34: return SpawnWait(100);
    case 35: return SpawnMidEnemy(POOL_BELL, 1, 1, 1);
    case 36: return SpawnRightPattern(5);
    case 37: return SpawnWait(120);

    // The finale: every kind once more, and the thickest swarms.
    case 38: return SpawnMidEnemy(POOL_CARP, 0, 1, 1);
    case 39: return SpawnMidPattern(0);
    case 40: return SpawnMidPattern(1);
    case 41: return SpawnMidZaco1(0, 60);
    case 42: return SpawnWait(130);
    case 43: return SpawnMidEnemy(POOL_CARP, 1, 1, 1);
    case 44: return SpawnMidZaco1(1, 60);
    case 45: return SpawnWait(240);
    case 46: return SpawnMidPattern(0);
    case 47: return SpawnMidPattern(1);
    case 48: return SpawnWait(180);
    case 49: return SpawnMidEnemy(POOL_BELL, 2, 1, 1);
    case 50: return SpawnZaco(14, 15, 10, 16);
    case 51: return SpawnZaco(14, 10, 10, 16);
    case 52: return SpawnWait(60);
    case 53: return CallBossWhenClear();
    }
    // clang-format on
}

void EnemyManager::Start()
{
    // Only stage number 0 outside the boss rush is played here; otherwise the component switches
    // itself off before it builds any pool.
    if (CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) != 0 ||
        CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_BOSSRUSH) {
        SetEnabled(false);
        return;
    }

    stageDirection = Find<StageDirectionManager>("StageDirection");
    ingameUI = Find<InGameUI>("InGameUI");
    bulletManager = Find<BulletManager>("GameManager");

    FillPool(POOL_MOTH, zaco, 40);
    FillPool(POOL_BAT, middelZaco, 5);
    FillPool(POOL_BELL, middleZaco2, 5);
    FillPool(POOL_CARP, slowBigEnemy, 5);
    // Set last, because `Update` does nothing until the pools are full.
    m_isLoadObjectEnd = true;
}

void EnemyManager::FillPool(int enemyType, const Template& source, int count)
{
    for (int made = 0; made < count; ++made)
        m_pools[enemyType].Add(Instantiate(source))->SetActive(false);
}

void EnemyManager::Update()
{
    if (isPause || !EnvValue::LOADING_END || !m_isLoadObjectEnd)
        return;
    // The lookup is repeated each frame until it succeeds, and the script starts on the frame
    // after that.
    if (!stageDirection) {
        stageDirection = Find<StageDirectionManager>("StageDirection");
        return;
    }

    switch (gameState) {
    case State::OpenDoors:
        // The doors are told to open only once the HUD reports them closed; until then this state
        // simply repeats.
        if (ingameUI->GetIngameUIState() == InGameUI::CLOSE_DOOR) {
            ingameUI->MoveBackUI(InGameUI::kDoorsOpen, 0.01f);
            gameState = State::AwaitDoors;
        }
        break;
    case State::AwaitDoors:
        if (HasWaited(kDoorFrames))
            gameState = State::CallHero;
        break;
    case State::CallHero:
        stageDirection->StartDirection(StageDirectionManager::DIRECTION_STAGE_START);
        gameState = State::AwaitHero;
        break;
    case State::AwaitHero:
        if (HasWaited(kEntranceFrames))
            gameState = State::Playing;
        break;
    case State::Playing:
        ProcessSpawn();
        break;
    }
}

GameObject& EnemyManager::GetEnemy(int enemyType)
{
    // An unknown kind is served from the moth pool instead of indexing outside the pools.
    const bool isKnown = enemyType >= 0 && enemyType < std::ssize(m_pools);
    const Ref<GameObject>* next = m_pools[isKnown ? enemyType : POOL_MOTH].TakeThenAdvance();
    const Ref<GameObject> enemy = next ? *next : nullptr;
    return *enemy;
}

void EnemyManager::Launch(int enemyType, int path)
{
    GetEnemy(enemyType).GetComponent<Stage1Enemy>()->SetMoveInfo(path);
}

bool EnemyManager::HasWaited(int frames)
{
    // Returns true on the call after `frames` calls have passed: a wait of 80 ends on the 81st.
    // The counter then goes back to zero, as the opening states and `SpawnWait` share it.
    if (++nowSpawnWait <= frames)
        return false;
    nowSpawnWait = 0;
    return true;
}

// Launches on the first call and then once per `period`, finishing in the same call as the last
// launch. With a period of 30 and a count of 5, launches fall on calls 1, 31, 61, 91 and 121, and
// the next step begins on call 122. `spawn` runs before the count goes up, so it sees 0 for the
// first launch.
void EnemyManager::SpawnSeries(int period, int count, const std::function<void()>& spawn)
{
    if (nowSpawnFrame++ % period == 0) {
        spawn();
        ++spawnCount;
    }
    if (spawnCount >= count)
        FinishStep();
}

void EnemyManager::InitSpawn()
{
    nowSpawnFrame = 0;
    spawnCount = 0;
}

void EnemyManager::FinishStep()
{
    // Without this reset the next step would inherit the frame count, and a series could miss its
    // launch on the first call.
    InitSpawn();
    ++spawnStep;
}

void EnemyManager::SpawnMidPattern(int type)
{
    // `spawnCount` is read at each launch, so the five moths take neighbouring paths: 4 to 8 for
    // type 0, 9 to 13 for type 1.
    const int firstPath = type <= 0 ? 4 : 9;
    SpawnSeries(kMothSpacing, 5, [&] { Launch(POOL_MOTH, firstPath + spawnCount); });
}

void EnemyManager::SpawnLeftPattern(int maxSpawnCount)
{
    SpawnZaco(0, kMothSpacing, maxSpawnCount);
}

void EnemyManager::SpawnRightPattern(int maxSpawnCount)
{
    SpawnZaco(1, kMothSpacing, maxSpawnCount);
}

void EnemyManager::SpawnMidZaco1(int type, int frame)
{
    // The test is for equality, so the step would never end if the counter began above `frame`.
    if (nowSpawnFrame++ == frame) {
        Launch(POOL_BAT, type);
        FinishStep();
    }
}

void EnemyManager::SpawnZaco(int zacoMoveIndex, int frame, int count, int secondIndex, int therdIndex)
{
    // `count` is a number of beats, not of moths: each beat launches one moth for the main path
    // and one more for each extra path that is not negative.
    SpawnSeries(frame, count, [&] {
        Launch(POOL_MOTH, zacoMoveIndex);
        for (const int path : {secondIndex, therdIndex}) {
            if (path >= 0)
                Launch(POOL_MOTH, path);
        }
    });
}

void EnemyManager::SpawnMidEnemy(int type, int zacoMoveIndex, int frame, int count)
{
    SpawnSeries(frame, count, [&] { Launch(type, zacoMoveIndex); });
}

void EnemyManager::SpawnSlowBigEnemy()
{
    Launch(POOL_CARP, 0);
    ++spawnStep;
}

void EnemyManager::SpawnWait(int waitFrame)
{
    // This uses the wait counter only, so the series counters are still at zero and need no reset.
    if (HasWaited(waitFrame))
        ++spawnStep;
}

void EnemyManager::DescendWhenClear()
{
    if (!IsClearScreen())
        return;
    stageDirection->StartDirection(StageDirectionManager::DIRECTION_STAGE1_DESCENT);
    // Moving on at once keeps the descent from being started again on the next frame.
    ++spawnStep;
}

void EnemyManager::CallBossWhenClear()
{
    if (!IsClearScreen())
        return;
    // The bullets are cleared before the fight starts, so none of the stage's own are left for the
    // boss's entrance.
    bulletManager->HideBullet(0);
    stageDirection->StartBossFight();
    ++spawnStep;
}

bool EnemyManager::IsClearScreen()
{
    // The scene is searched only on every `kPeriod`th call, so an empty sky may be noticed a
    // little late.
    if (++checkClearScreenFrame % ClearScreenCheck::kPeriod != 0)
        return false;

    const std::vector<EnemyBase*> stragglers = FindAllOfType<EnemyBase>();
    if (stragglers.empty()) {
        // Starting from zero gives the next wait for an empty sky its full patience again.
        checkClearScreenFrame = 0;
        return true;
    }
    // Once more than 1200 calls have passed, each check resets the enemies still found. It still
    // returns false, so the step can move on at a later check at the earliest.
    if (checkClearScreenFrame > kStragglerPatience) {
        for (EnemyBase* straggler : stragglers)
            straggler->Init();
    }
    return false;
}

} // namespace lf
