#pragma once

#include "core/Pausable.h"
#include "core/Ring.h"

#include <array>

namespace lf {

class BulletManager;
class InGameUI;
class StageDirectionManager;

// Drives stage 1: opens the doors, brings the hero on and plays a fixed script, whose two halves end in
// the descent to the town and in the boss. In any other stage, and in boss rush, it switches itself off.
class EnemyManager final : public Pausable {
public:
    // The pools, as `GetEnemy` numbers them; any other number means the first.
    static constexpr int POOL_MOTH = 0;
    static constexpr int POOL_BAT = 1;
    static constexpr int POOL_BELL = 2;
    static constexpr int POOL_CARP = 3;

    Template zaco;         // carries `Zaco1`
    Template middelZaco;   // `MiddleZaco`
    Template middleZaco2;  // `MiddleZaco3`
    Template slowBigEnemy; // `MiddleZaco2`

    // The next enemy of a pool, even if it is still alive. Only once the pools are built.
    GameObject& GetEnemy(int enemyType);
    // Called once a frame, it looks once a second. After twenty seconds it sends stragglers home.
    bool IsClearScreen();

    // Runs the script's current step for one frame.
    void ProcessSpawn();
    int SpawnStep() const { return spawnStep; }

    // The steps. Each is called once a frame until it has finished, and then moves the script on.

    // A row of five moths, from the left if `type` is 0 or less and otherwise from the right.
    void SpawnMidPattern(int type);
    void SpawnLeftPattern(int maxSpawnCount);
    void SpawnRightPattern(int maxSpawnCount);
    // One bat on path `type`, after `frame` frames.
    void SpawnMidZaco1(int type, int frame);
    // `count` flights, `frame` frames apart, of one moth on each path that is not negative.
    void SpawnZaco(int zacoMoveIndex, int frame, int count, int secondIndex = -1, int therdIndex = -1);
    // `count` enemies of the pool `type`, `frame` frames apart.
    void SpawnMidEnemy(int type, int zacoMoveIndex, int frame, int count);
    void SpawnSlowBigEnemy();
    void SpawnWait(int waitFrame);
    // Winds the current step back to its beginning.
    void InitSpawn();

private:
    enum class State { OpenDoors, AwaitDoors, CallHero, AwaitHero, Playing };

    void Start() override;
    void Update() override;

    void FillPool(int enemyType, const Template& source, int count);
    void Launch(int enemyType, int path);
    // True on the frame after `frames` calls.
    bool HasWaited(int frames);
    // One frame of a step that calls `spawn` `count` times, `period` frames apart.
    void SpawnSeries(int period, int count, const std::function<void()>& spawn);
    void FinishStep();
    void DescendWhenClear();
    void CallBossWhenClear();

    Ref<StageDirectionManager> stageDirection;
    Ref<BulletManager> bulletManager;
    Ref<InGameUI> ingameUI;
    std::array<Ring<Ref<GameObject>>, 4> m_pools;

    State gameState = State::OpenDoors;
    int spawnStep = 0;
    int nowSpawnFrame = 0;
    int spawnCount = 0;
    int nowSpawnWait = 0;
    bool m_isLoadObjectEnd = false; // the pools are built
    int checkClearScreenFrame = 0;
};

} // namespace lf
