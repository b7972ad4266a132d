/*
 * Fires a wheel of bullets that fly out and then turn aside, every five frames until stopped.
 * StartPattern rewinds only the frame count, while m_bulletCount and m_addDir carry over.
 */
#include "patterns/spider/SEPatternMAN.h"

namespace lf {

void SEPatternMAN::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternMAN::ProcessPattern()
{
    const int transBulletFrame = ByDifficulty({.easy = 300, .normal = 300, .hard = 180, .extreme = 60});
    const int transSubBulletFrame = ByDifficulty({.easy = 300, .normal = 300, .hard = 300, .extreme = 120});
    const int maxBulletCount = ByDifficulty({.easy = 6, .normal = 8, .hard = 12, .extreme = 16});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        // Arms are added before the volley, so new ones fire at once. The limits are even like the
        // starting 2, so the count lands on them exactly.
        if (Every(transBulletFrame) && m_bulletCount < maxBulletCount)
            m_bulletCount += 2;
        if (Every(5)) {
            for (const int dir : Spokes(m_bulletCount, m_addDir)) {
                FireHook(dir, 90);
                // Both hooks share their first 80 frames, so they look like one bullet until they
                // part to opposite sides.
                if (m_nowFrame > transSubBulletFrame)
                    FireHook(dir, -90);
            }
            if (m_nowFrame > 240)
                m_addDir += 2;
        }
        ++m_nowFrame;
    }
}

void SEPatternMAN::FireHook(int dir, int bend)
{
    Fire({{.pic = kPurple, .dir = dir, .speed = 10, .frames = 80},
          {.pic = kPurple, .dir = dir + bend, .speed = 10}});
}

} // namespace lf
