/*
 * Fires rings made of red fans and, once 100 frames have passed, random green shots between them.
 * The loop has no end of its own.
 */
#include "patterns/stages/SEAttack5SCircle.h"

namespace lf {

void SEAttack5SCircle::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack5SCircle::ProcessPattern()
{
    const int shootBulletCount = ByDifficulty({.easy = 4, .normal = 5, .hard = 5, .extreme = 9});
    const int circleBulletCount = ByDifficulty({.easy = 8, .normal = 8, .hard = 10, .extreme = 11});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_nowFrame > 100 && Every(10)) {
            for (int i = 0; i < shootBulletCount; ++i)
                FireStray();
        }
        if (Every(100)) {
            // Ten spokes stand 36 degrees apart. A fan of eight shots covers 14 of them and leaves
            // a gap of 22; eleven cover 20 and leave 16. The random turn moves the gaps from ring
            // to ring.
            for (const int dir : Spokes(10, Random::Below(0, 360)))
                FireFan(circleBulletCount, 2, {.pic = kRed, .dir = dir, .speed = 8, .size = 1.5f});
        }
        ++m_nowFrame;
    }
}

void SEAttack5SCircle::FireStray()
{
    const int dir = Random::Below(0, 360);
    const int speed = Random::Below(5, 12);
    Fire({.pic = kGreen, .dir = dir, .speed = speed, .size = 1});
}

} // namespace lf
