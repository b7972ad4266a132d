/*
 * Fires an aimed fan on a beat set by the difficulty, in a loop with no end of its own.
 */
#include "patterns/stages/SEAttack4SMidTarget.h"

namespace lf {

void SEAttack4SMidTarget::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack4SMidTarget::ProcessPattern()
{
    const int shootBulletFrame = ByDifficulty({.easy = 60, .normal = 60, .hard = 45, .extreme = 40});
    const int shootBulletCount = ByDifficulty({.easy = 7, .normal = 7, .hard = 7, .extreme = 9});
    const float bulletSize =
        ByDifficulty<float>({.easy = 1.2f, .normal = 1.2f, .hard = 1.5f, .extreme = 1.5f});
    while (isStart) {
        co_await NextFrame();
        // A frame without a bulletManager counts as a paused one: no shot, and no step of the
        // frame count.
        if (isPause || !bulletManager)
            continue;
        // The fan starts on the aim and opens in steps of 2 degrees: seven shots reach 12, nine
        // reach 16.
        if (Every(shootBulletFrame))
            FireFan(shootBulletCount, 2, {.pic = kRed, .aimed = true, .speed = 10, .size = bulletSize});
        ++m_nowFrame;
    }
}

} // namespace lf
