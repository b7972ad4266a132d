/*
 * Holds the shared steps of the older spawners: `InitSpawner` looks up the managers,
 * `CreateEnemyList` fills the doll pool that `GetEnemy` hands out in turn, and `StartBossFight`
 * uses what the lookup found.
 */
#include "stage/legacy/BaseSpawner.h"

#include "bullets/BulletManager.h"
#include "core/legacy/FindLogged.h"
#include "engine/base/Log.h"
#include "player/hud/InGameUI.h"
#include "stage/StageDirectionManager.h"

namespace lf {

void BaseSpawner::InitSpawner()
{
    stageDirection = FindLogged<StageDirectionManager>("spawner", "StageDirection");
    ingameUI = FindLogged<InGameUI>("spawner", "InGameUI");
    bulletManager = FindLogged<BulletManager>("spawner", "GameManager");
}

void BaseSpawner::CreateEnemyList(int stage)
{
    if (stage != 1)
        return;
    if (!EnemyDoll) {
        Log::Warning("the spawner has no doll template, so its pool stays empty");
        return;
    }
    for (int made = 0; made < kPoolSize; ++made) {
        GameObject& doll = Instantiate(EnemyDoll, EnemyDoll.position);
        doll.SetActive(false);
        EnemyDollList.push_back(doll);
    }
}

Ref<GameObject> BaseSpawner::GetEnemy(int enemyType)
{
    if (enemyType != ENEMY_TYPE_DOLL || EnemyDollList.empty())
        return enemyObject;
    // The index wraps at the pool's size: with 50 dolls, the 51st call hands out the first one
    // again.
    enemyObject = EnemyDollList[EnemyDollIndex];
    EnemyDollIndex = (EnemyDollIndex + 1) % static_cast<int>(EnemyDollList.size());
    return enemyObject;
}

bool BaseSpawner::IsClearScreen()
{
    return m_clearScreen.Poll();
}

void BaseSpawner::StartBossFight()
{
    if (bulletManager)
        bulletManager->HideBullet(0);
    if (stageDirection)
        stageDirection->StartBossFight();
}

void Stage2Spawner::Start()
{
    InitSpawner();
    // Any stage but 1 builds nothing, so this spawner's pool stays empty.
    CreateEnemyList(0);
}

void Stage2Spawner::ProcessSpanwer()
{
    // `spawnEnd` is tested first, so the sky is no longer polled once the boss has been called.
    if (!spawnEnd && IsClearScreen()) {
        StartBossFight();
        spawnEnd = true;
    }
}

} // namespace lf
