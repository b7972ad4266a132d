/*
 * Fires a limited number of volleys, each a fan of three-arrow bundles. After the last one the
 * loop goes on without firing, as the count stays at its limit.
 */
#include "patterns/stages/SEAttack5S3Way.h"

namespace lf {

void SEAttack5S3Way::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack5S3Way::ProcessPattern()
{
    const int bulletCountMax = ByDifficulty({.easy = 4, .normal = 4, .hard = 5, .extreme = 10});
    const int shootBulletCount = ByDifficulty({.easy = 3, .normal = 3, .hard = 3, .extreme = 4});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_bulletCount < bulletCountMax && Every(10)) {
            // Three ways lie at 30, 0 and -30. The fourth, on extreme, falls at -60, so that fan
            // leans to one side.
            for (const int way : Fan(shootBulletCount, -30, 30))
                FireBundle(way);
            ++m_bulletCount;
        }
        ++m_nowFrame;
    }
}

void SEAttack5S3Way::FireBundle(int way)
{
    // Heading and speed are drawn for each arrow, so a bundle frays as it flies.
    for (int i = 0; i < 3; ++i) {
        const int dir = way + Random::Below(-5, 5);
        const int speed = Random::Below(10, 14);
        Fire({.pic = kArrow, .aimed = true, .dir = dir, .speed = speed, .size = 1});
    }
}

} // namespace lf
