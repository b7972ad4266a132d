/*
 * Fires volleys of random strays for as long as the run is on, and with each volley starts a
 * separate routine that shoots a stream of swords in one random direction. Each stream counts its
 * own frames in local variables, so several can overlap without disturbing each other or
 * m_nowFrame.
 */
#include "patterns/threeheads/SEPattern3HeadRandBullet.h"

namespace lf {

void SEPattern3HeadRandBullet::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPattern3HeadRandBullet::ProcessPattern()
{
    const int attackFrame = ByDifficulty({.easy = 5, .normal = 5, .hard = 3, .extreme = 2});
    const int attackBulletCount = ByDifficulty({.easy = 7, .normal = 10, .hard = 12, .extreme = 13});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(attackFrame)) {
            for (int i = 0; i < attackBulletCount; ++i)
                FireStray();
            StartRoutine(ProcessArrowBullet(Random::Between(0, 359)));
        }
        // Skipped while paused, so a pause holds the volley timing where it was.
        ++m_nowFrame;
    }
}

Routine SEPattern3HeadRandBullet::ProcessArrowBullet(int dir)
{
    const int arrowShootFrame = ByDifficulty({.easy = 10, .normal = 5, .hard = 5, .extreme = 5});
    const int arrowMaxCount = ByDifficulty({.easy = 5, .normal = 5, .hard = 6, .extreme = 6});
    // The <= gives a stream one sword more than arrowMaxCount: six on normal, where it is 5.
    for (int arrowFrame = 0, arrowBulletCount = 0; arrowBulletCount <= arrowMaxCount; ++arrowFrame) {
        co_await NextStep();
        if (IsDue(arrowFrame, arrowShootFrame)) {
            Fire({.pic = kSword, .dir = dir, .speed = 12});
            ++arrowBulletCount;
        }
    }
}

void SEPattern3HeadRandBullet::FireStray()
{
    // The range rests on the order of the kind constants.
    const int pic = Random::Between(kRed, kSword);
    const int dir = Random::Between(0, 359);
    const int speed = Random::Between(5, 12);
    const float size = Random::Float(0.7f, 1.3f);
    Fire({.pic = pic, .dir = dir, .speed = speed, .size = size});
}

} // namespace lf
