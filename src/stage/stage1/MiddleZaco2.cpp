/*
 * Fires from a routine that `Start` launches once, while `SetMoveInfo` only sets the flight going.
 * The routine reads the difficulty once, then counts unpaused frames and sheds a ring every sixty,
 * with a stray arrow each frame on extreme. It ends for good when the enemy has sunk to the middle
 * height.
 */
#include "stage/stage1/MiddleZaco2.h"

#include "bullets/explosions/CrossExplosion.h"
#include "core/Difficulty.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Random.h"
#include "patterns/stage1/Stage1Shot.h"
#include "stage/enemies/EnemyPaths.h"

namespace lf {

void MiddleZaco2::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    StartRoutine(ProcessShoot());
}

void MiddleZaco2::SetMoveInfo(int moveType)
{
    Launch(EnemyPaths::MiddleZaco2(moveType));
}

void MiddleZaco2::OnDeadEnemy()
{
    explosion->GetComponent<CrossExplosion>()->StartExplosion(transform.Position());
    bulletManager->HideBullet(0);
}

Routine MiddleZaco2::ProcessShoot()
{
    const int difficulty = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    const int spokeWidth = PerDifficulty<int>{.easy = 2, .normal = 2, .hard = 3, .extreme = 3}.At(difficulty);
    const auto fire = [this](const Stage1Shot& shot) { shot.FireFrom(transform.Position(), *bulletManager); };

    bool isShootEnd = false;
    for (int nowShootFrame = 0; !isShootEnd;) {
        co_await NextFrame();
        // The frame count stands still during a pause, so the rhythm resumes where it stopped.
        if (isPause)
            continue;

        if (nowShootFrame % 60 == 0) {
            // Every second ring is turned by 15 degrees. A ring has 18 spokes of bullets 2 degrees
            // apart: at 0 and 2, then 20 and 22, and on hard and extreme also at 4 and 24.
            const int addDir = nowShootFrame % 120 == 0 ? 0 : 15;
            for (int dir = 0; dir < 360; dir += 20) {
                for (int beside = 0; beside < spokeWidth; ++beside)
                    fire({.dir = dir + addDir + 2 * beside, .speed = 0.05f, .size = 1.3f});
            }
        }
        if (difficulty == DIFFICULTY_EXTREME) {
            const int dir = Random::Below(0, 360);
            fire({.pic = BULLET_BASE_PIC_ARROW, .dir = dir, .speed = Random::Float(0.05f, 0.11f)});
        }
        // Checked after firing, so the frame that reaches the middle still shoots.
        isShootEnd = transform.Position().y <= 0;
        ++nowShootFrame;
    }
}

} // namespace lf
