/*
 * Loads a stage's wave list and the enemy catalogue, then sends pooled enemies out frame by frame.
 * `Update` drives `ProcessSpawn`, which works through the copy in `m_fieldInfo` and calls
 * `BeginWave` for the next entry until `WaveAt` finds none. A partner wave runs beside it in the
 * `SameTimeSpawn` routine with its own counters. Both take enemies through `SpawnEnemyOf`, so they
 * share the pools and `m_enemyObject`. The catalogue must be mapped before the list is loaded,
 * because waves are checked against it by name.
 */
#include "stage/waves/FieldPlayer.h"

#include "core/EnvValue.h"
#include "engine/base/Log.h"
#include "stage/enemies/EnemyBase.h"
#include "stage/waves/SEEnemyAttack.h"
#include "stage/waves/SEEnemyMove.h"

namespace lf {
namespace {

} // namespace

std::string FieldPlayer::ListName(int stage)
{
    return stage >= 3 && stage <= 5 ? fmt::format("Stage{}Field", stage) : "StageField";
}

void FieldPlayer::Start()
{
    LoadData();
}

void FieldPlayer::LoadData()
{
    EnemyDataMapping();
    LoadFieldData();
    GenerateEnemy();
    m_isLoadEnd = true;
}

// The finished text is the key, so the same fault in another entry is still logged, while a reload
// in `RestartField` repeats nothing.
template <class... Args>
void FieldPlayer::Report(fmt::format_string<Args...> format, Args&&... args)
{
    std::string message = fmt::format(format, std::forward<Args>(args)...);
    if (!m_reported.contains(message)) {
        Log::Error("{}", message);
        m_reported.insert(std::move(message));
    }
}

// One that cannot be read counts as empty.
template <class Document>
Document FieldPlayer::Load(std::string_view resource)
{
    try {
        return Document::FromXml(loadText(resource));
    } catch (const std::exception& error) {
        Report("\"{}\" cannot be read: {}", resource, error.what());
        return {};
    }
}

void FieldPlayer::EnemyDataMapping()
{
    m_enemyMap.clear();
    const auto catalogue = Load<EnemyContainer>(kCatalogue);
    // The first usable entry of a name wins, since `emplace` leaves an existing key alone. An
    // entry that is out of bounds does not take the name, so a later good one can.
    for (int index = 0; const EnemyInfo& enemy : catalogue.EnemyInfos) {
        if (enemy.EnemyName.empty())
            Report("\"{}\", entry {}: the name is empty", kCatalogue, index);
        else if (const std::optional<std::string> problem = enemy.OutOfBounds())
            Report("\"{}\", entry {} (\"{}\"): {}", kCatalogue, index, enemy.EnemyName, *problem);
        else if (!m_enemyMap.emplace(enemy.EnemyName, enemy).second)
            Report("\"{}\", entry {}: the name \"{}\" is repeated", kCatalogue, index, enemy.EnemyName);
        ++index;
    }
}

void FieldPlayer::LoadFieldData()
{
    const std::string resource = ListName(m_stageNum);
    m_fieldContainer = Load<SEFieldContainer>(resource);

    // A bad wave keeps its place and its pause, so that the pairs and the timing around it hold; only a
    // pause that is itself out of bounds goes.
    for (int index = 0; SEFieldInfo & wave : m_fieldContainer.SEFieldInfos) {
        if (const std::optional<std::string> problem = wave.OutOfBounds()) {
            Report("\"{}\", entry {} (\"{}\"): {}", resource, index, wave.EnemyName, *problem);
            wave.SpawnCount = 0;
            // The problem found may concern another field, so the pause is tested by itself: with
            // a SpawnCount of 200, a NextSpawnFrame of 120 stays, but 5000 becomes 0.
            if (wave.NextSpawnFrame < 0 || wave.NextSpawnFrame > SEFieldInfo::kMaxNextSpawnFrame)
                wave.NextSpawnFrame = 0;
        } else if (!m_enemyMap.contains(wave.EnemyName)) {
            Report("\"{}\", entry {}: \"{}\" is not in the catalogue", resource, index, wave.EnemyName);
            wave.SpawnCount = 0;
        }
        ++index;
    }

    const SEFieldInfo* first = WaveAt(m_nowSpawnIndex);
    if (!first) {
        Report("\"{}\", entry {}: the list has only {} entries", resource, m_nowSpawnIndex,
               m_fieldContainer.SEFieldInfos.size());
    }
    // Without such an entry this is an empty wave, which spawns nothing and has no pause.
    m_fieldInfo = first ? *first : SEFieldInfo{};
}

void FieldPlayer::GenerateEnemy()
{
    const auto fill = [this](int kind, const Template& source, int count) {
        for (int made = 0; made < count; ++made) {
            GameObject& enemy = Instantiate(source, m_monRedDoll.position);
            enemy.SetActive(false);
            m_pools[kind].Add(enemy);
        }
    };
    fill(EnvValue::ENEMY_TYPE_DOLL, m_monRedDoll, kDollPoolSize);
    fill(EnvValue::ENEMY_TYPE_SCHEMA, m_monSchema, kPoolSize);
    fill(EnvValue::ENEMY_TYPE_TREE, m_monTree, kPoolSize);
    fill(EnvValue::ENEMY_TYPE_GOBLIN, m_monGoblin, kPoolSize);
    fill(EnvValue::ENEMY_TYPE_HANNYA, m_monHanya, kPoolSize);
    fill(EnvValue::ENEMY_TYPE_GHOST, m_monGhost, kPoolSize);
    fill(EnvValue::ENEMY_TYPE_LIGHT, m_monLight, kPoolSize);
}

GameObject& FieldPlayer::GetEnemy(int enemyType)
{
    // Kinds 1 to 6 choose their own pool; 0, -1 and 7 all give the doll.
    const int kind = enemyType > 0 && enemyType < kKindCount ? enemyType : EnvValue::ENEMY_TYPE_DOLL;
    const Ref<GameObject>* next = m_pools[kind].TakeThenAdvance();
    m_enemyObject = next ? *next : nullptr;
    return *m_enemyObject;
}

void FieldPlayer::SpawnEnemy(const EnemyInfo& enemy, int moveType)
{
    GameObject& object = GetEnemy(enemy.EnemyType);
    object.GetComponent<SEEnemyMove>()->SetMovePattern(moveType);
    object.GetComponent<SEEnemyAttack>()->SetAttackPattern(enemy.AttackPattern, enemy.WaitAttackFrame);
    object.GetComponent<EnemyBase>()->SetEnemyInfo(EnemyBase::HpForPlayers(static_cast<float>(enemy.EnemyHP)),
                                                   enemy.EnemySoul, enemy.isClearScreen);
    object.transform.SetLocalScale(enemy.enemySize);
    object.SetActive(true);
}

void FieldPlayer::RestartField(int playStageNum, int startIndex)
{
    m_stageNum = playStageNum;
    m_nowSpawnIndex = startIndex;
    m_nowWaitSpawnFrame = 0;
    EnemyDataMapping();
    LoadFieldData();

    // Both flags are set before `BeginWave`, which reverses them when `startIndex` lies outside
    // the list.
    m_isStartSpawn = true;
    m_isSpawnEnd = false;
    BeginWave();
}

const SEFieldInfo* FieldPlayer::WaveAt(int index) const
{
    const std::vector<SEFieldInfo>& waves = m_fieldContainer.SEFieldInfos;
    return index >= 0 && index < std::ssize(waves) ? &waves[index] : nullptr;
}

void FieldPlayer::BeginWave()
{
    m_nowSpawnEnemyCount = 0;
    m_nowNextSpawnFrame = 0;

    const SEFieldInfo* wave = WaveAt(m_nowSpawnIndex);
    if (!wave) {
        m_isStartSpawn = false;
        m_isSpawnEnd = true;
        return;
    }

    m_fieldInfo = *wave;
    // The partner's own pause, hold and pairing flag go unused, and `ProcessSpawn` later steps
    // over its entry.
    if (const SEFieldInfo* partner = WaveAt(m_nowSpawnIndex + 1); partner && wave->IsSameTimeSpawn)
        StartRoutine(SameTimeSpawn(*partner));
}

void FieldPlayer::Update()
{
    if (m_isStartSpawn && !isPause)
        ProcessSpawn();
}

void FieldPlayer::ProcessSpawn()
{
    // A hold lasts until the enemy taken last is inactive. One taken for a partner wave counts
    // too, because `GetEnemy` overwrites `m_enemyObject`.
    if (!m_enemyObject || !m_enemyObject->IsActive())
        m_isStopSpawn = false;

    if (m_nowSpawnEnemyCount < m_fieldInfo.SpawnCount) {
        if (m_nowWaitSpawnFrame >= m_fieldInfo.WaitFrame) {
            SpawnEnemyOf(m_fieldInfo);
            ++m_nowSpawnEnemyCount;
            m_nowWaitSpawnFrame = 0;
            m_isStopSpawn = m_fieldInfo.IsStopSpawn;
        }
        // The spawning frame counts as well, so a WaitFrame of 30 puts enemies 30 frames apart,
        // and 0 and 1 both give one a frame. `BeginWave` does not reset this count, so it carries
        // over into the next wave.
        ++m_nowWaitSpawnFrame;
    } else if (!m_isStopSpawn && m_nowNextSpawnFrame++ >= m_fieldInfo.NextSpawnFrame) {
        // The pause is not counted during a hold, so it begins on release. A NextSpawnFrame of 60
        // lets 60 frames pass and moves on in the 61st.
        m_nowSpawnIndex += m_fieldInfo.IsSameTimeSpawn ? 2 : 1;
        BeginWave();
    }
}

void FieldPlayer::SpawnEnemyOf(const SEFieldInfo& wave)
{
    // `at` throws for an unknown name; `LoadFieldData` gives waves with such names a SpawnCount of
    // 0.
    SpawnEnemy(m_enemyMap.at(wave.EnemyName), wave.MoveType);
}

// Takes the wave by value, because `RestartField` can replace the list while this routine is
// suspended, and a reference into it would dangle.
Routine FieldPlayer::SameTimeSpawn(SEFieldInfo fieldInfo)
{
    for (int spawned = 0, waited = 0; spawned < fieldInfo.SpawnCount;) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (waited >= fieldInfo.WaitFrame) {
            SpawnEnemyOf(fieldInfo);
            ++spawned;
            waited = 0;
        }
        ++waited;
    }
}

} // namespace lf
