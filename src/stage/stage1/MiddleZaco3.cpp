/*
 * Runs one endless firing cycle from a routine started in `Start`: a quiet opening, a few aimed
 * fans, then rings on the two upper difficulties. Difficulty is read once and fixes the counts and
 * the length of the cycle.
 */
#include "stage/stage1/MiddleZaco3.h"

#include "bullets/explosions/CrossExplosion.h"
#include "core/Difficulty.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "patterns/stage1/Stage1Shot.h"
#include "stage/enemies/EnemyPaths.h"

namespace lf {

void MiddleZaco3::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    StartRoutine(ProcessShoot());
}

void MiddleZaco3::SetMoveInfo(int moveType)
{
    Launch(EnemyPaths::MiddleZaco3(moveType));
}

void MiddleZaco3::OnDeadEnemy()
{
    explosion->GetComponent<CrossExplosion>()->StartExplosion(transform.Position());
}

Routine MiddleZaco3::ProcessShoot()
{
    const int difficulty = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    const bool isExtreme = difficulty == DIFFICULTY_EXTREME;
    const bool hasRings = isExtreme || difficulty == DIFFICULTY_HARD;
    const int fanCount = isExtreme ? 8 : 4;
    const int fanPeriod = isExtreme ? 10 : 30;
    const int lastFrame = isExtreme ? 330 : 280;
    const auto fire = [this](const Stage1Shot& shot) { shot.FireFrom(transform.Position(), *bulletManager); };

    while (true) {
        // Both counters restart with each cycle, which gives every cycle its full set of fans.
        for (int frame = 0, fans = 0; frame <= lastFrame;) {
            co_await NextFrame();
            if (isPause)
                continue;

            // The order of the tests matters: `fans` goes up only on a frame due for a fan. Fans
            // come at frames 90, 120, 150 and 180, or on extreme at every tenth from 70 to 140.
            if (frame > 60 && frame % fanPeriod == 0 && fans++ < fanCount) {
                for (int turn = -40; turn <= 40; turn += 20)
                    fire({.type = BULLET_TYPE_TARGET, .dir = turn, .speed = 0.07f});
            }
            // Six rings on hard, at frames 230 to 280, and eleven on extreme, up to 330.
            if (hasRings && frame >= 230 && frame % 10 == 0) {
                for (int dir = 0; dir < 360; dir += 45)
                    fire({.dir = dir, .speed = 0.09f, .size = 1.2f});
            }
            ++frame;
        }
    }
}

} // namespace lf
