#pragma once

#include "core/Pausable.h"
#include "stage/ClearScreenCheck.h"

#include <vector>

namespace lf {

class BulletManager;
class InGameUI;
class StageDirectionManager;

// The skeleton of the older stage spawners: a pool of dolls, the test for an empty sky and the hand-over
// to the boss. Nothing of the game steps it; a subclass says what its stage spawns.
class BaseSpawner : public Pausable {
public:
    static constexpr int ENEMY_TYPE_DOLL = 0;
    static constexpr int kPoolSize = 50;

    Template EnemyDoll;

    // Finds the stage direction, the HUD and the bullets; one that is missing is logged and left absent.
    void InitSpawner();
    // Only stage 1 has a pool.
    void CreateEnemyList(int stage);
    // The next doll, in use or not; another kind gives the last one again, which may be absent.
    Ref<GameObject> GetEnemy(int enemyType);
    // On every 60th call: whether no enemy is left. False on the others.
    bool IsClearScreen();
    // The sky's bullets turn to souls, then the boss comes.
    void StartBossFight();
    virtual void ProcessSpanwer() {}

    std::size_t PoolSize() const { return EnemyDollList.size(); }

protected:
    std::vector<Ref<GameObject>> EnemyDollList;
    int EnemyDollIndex = 0;
    Ref<GameObject> enemyObject;
    Ref<StageDirectionManager> stageDirection;
    Ref<BulletManager> bulletManager;
    Ref<InGameUI> ingameUI;
    ClearScreenCheck m_clearScreen;
};

// The second stage's spawner: it only waits for the sky to empty and calls the boss once.
class Stage2Spawner final : public BaseSpawner {
public:
    void ProcessSpanwer() override;
    // The older stage had no waves here.
    void SpawnEnemy(Ref<GameObject> /*obj*/, int /*movePattern*/, int /*Count*/, int /*waitCount*/) {}

    bool IsSpawnEnd() const { return spawnEnd; }

private:
    void Start() override;

    bool spawnEnd = false;
};

} // namespace lf
