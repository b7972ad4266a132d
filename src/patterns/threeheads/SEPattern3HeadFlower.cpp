/*
 * Lays volleys of petals that fly out, halt, lift and fall, and after 300 frames lets rings of
 * arrows join in. Each volley moves two counters on: m_circleBulletCount, which shortens the
 * flight of later petals, and m_addDir, which turns them. StartPattern clears the counters, so a
 * new start grows the flower from the beginning.
 */
#include "patterns/threeheads/SEPattern3HeadFlower.h"

namespace lf {

void SEPattern3HeadFlower::StartPattern()
{
    isStart = true;
    m_nowFrame = m_addDir = m_addDir2 = m_circleBulletCount = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPattern3HeadFlower::ProcessPattern()
{
    const int maxBulletCount = ByDifficulty({.easy = 30, .normal = 40, .hard = 40, .extreme = 40});
    const int circleShootCount = ByDifficulty({.easy = 0, .normal = 0, .hard = 6, .extreme = 8});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5) && m_circleBulletCount < maxBulletCount)
            FirePetals();
        if (m_nowFrame > 300 && Every(17))
            FireArrows(circleShootCount);
        ++m_nowFrame;
    }
}

void SEPattern3HeadFlower::FirePetals()
{
    const int petalCount = ByDifficulty({.easy = 6, .normal = 6, .hard = 6, .extreme = 10});
    for (const int spoke : Spokes(petalCount)) {
        // The two sets turn apart by one degree each per volley. In the first volley m_addDir is
        // 0, so left and right lie on top of each other.
        const int left = spoke + m_addDir;
        const int right = spoke - m_addDir;
        FirePetal(left, 10, left);
        FirePetal(right, 10, right);
        FirePetal(left + 30, 5, 0);
        FirePetal(right + 30, 5, 0);
    }
    // Counted after the volley, because FirePetal reads the count for its flight time and the
    // first volley has to see 0.
    ++m_circleBulletCount;
    ++m_addDir;
}

void SEPattern3HeadFlower::FirePetal(int dir, int speed, int haltDir)
{
    const int openPic = Random::Between(kRed, kBlue);
    const int liftPic = Random::Between(kRed, kBlue);
    const int liftDir = Random::Between(0, 179);
    const int fallDir = Random::Between(180, 359);
    const int fallSpeed = Random::Between(3, 4);
    // The flight shrinks by the five frames between volleys: volley 10 leaves some 50 frames after
    // the first and flies 130 instead of 180, so both halt together.
    Fire({{.pic = openPic, .dir = dir, .speed = speed, .frames = 180 - 5 * m_circleBulletCount},
          {.pic = kRed, .dir = haltDir, .speed = 0, .frames = 120},
          {.pic = liftPic, .dir = liftDir, .speed = 1, .frames = 180, .addSpeed = 0.01f},
          {.pic = kPurple, .dir = fallDir, .speed = fallSpeed, .addSpeed = 0.01f}});
}

void SEPattern3HeadFlower::FireArrows(int count)
{
    // With m_addDir2 at 5, the spoke at 60 sends arrows to 65 and 55, so the two rings turn
    // against each other.
    for (const int spoke : Spokes(count)) {
        Fire({.pic = kArrow, .dir = spoke + m_addDir2, .speed = 13, .size = 1.7f});
        Fire({.pic = kArrow, .dir = spoke - m_addDir2, .speed = 13, .size = 1.7f});
    }
    ++m_addDir2;
}

} // namespace lf
