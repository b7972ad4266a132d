/*
 * Places volleys of bullets at random points in a square centred on the boss, and widens that
 * square after every ten volleys. Each bullet gets its whole path on firing, so the pattern need
 * not track it. The run ends itself once enough volleys are out.
 */
#include "patterns/threeheads/SEPattern3HeadStopBullet.h"

namespace lf {

void SEPattern3HeadStopBullet::StartPattern()
{
    isStart = true;
    m_nowFrame = m_bulletCount = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPattern3HeadStopBullet::ProcessPattern()
{
    const int attackFrame = ByDifficulty({.easy = 5, .normal = 5, .hard = 2, .extreme = 2});
    const int attackBulletCount = ByDifficulty({.easy = 8, .normal = 10, .hard = 13, .extreme = 16});
    const int maxBulletCount = ByDifficulty({.easy = 55, .normal = 70, .hard = 90, .extreme = 110});
    float addWidth = 0.5f;
    int picType = kRed;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(attackFrame)) {
            // Also true for the very first volley, when the count is 0, so the first layer already
            // has a half width of 1 and the second has 1.5.
            if (m_bulletCount % 10 == 0) {
                addWidth += 0.5f;
                picType = NextPic(picType);
            }
            for (int i = 0; i < attackBulletCount; ++i)
                PlaceBullet(picType, addWidth);
            ++m_bulletCount;
        }
        // The limit must be passed, not just reached: with 70 on normal, 71 volleys are placed.
        if (m_bulletCount > maxBulletCount)
            isStart = false;
        ++m_nowFrame;
    }
}

void SEPattern3HeadStopBullet::PlaceBullet(int pic, float halfWidth)
{
    const float right = Random::Float(-halfWidth, halfWidth);
    const float up = Random::Float(-halfWidth, halfWidth);
    const int standDir = Random::Between(0, 359);
    const int creepDir = Random::Between(0, 359);
    const float turn = Random::Float(-0.01f, 0.01f);
    FireFrom(Position(right, up),
             {{.pic = pic, .dir = standDir, .speed = 0, .frames = 60},
              {.pic = pic, .dir = creepDir, .speed = 1, .addSpeed = 0.01f, .addDir = turn}});
}

} // namespace lf
