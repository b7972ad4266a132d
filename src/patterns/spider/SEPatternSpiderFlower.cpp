/*
 * Plays two phases in one coroutine: petals until changePatternFrame, then clutches of eggs.
 * m_isFlowerStop divides them and m_circleBulletCount ends the run after two clutches. On easy no
 * clutch is fired, so the run falls silent after the petals and lasts until it is stopped.
 */
#include "patterns/spider/SEPatternSpiderFlower.h"

namespace lf {

void SEPatternSpiderFlower::StartPattern()
{
    isStart = true;
    m_nowFrame = m_circleBulletCount = 0;
    m_isFlowerStop = false;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSpiderFlower::ProcessPattern()
{
    const int changePatternFrame = ByDifficulty({.easy = 200, .normal = 200, .hard = 130, .extreme = 120});
    // Drawn once a run: below extreme, the stars of all eggs are tilted by this same angle.
    const int addRandDir = Random::Between(-10, 9);
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_circleBulletCount >= 2)
            isStart = false;
        // Set before both tests below, so the petals cease in this very step.
        if (m_nowFrame >= changePatternFrame)
            m_isFlowerStop = true;
        if (m_isFlowerStop && !IsEasy() && Every(40)) {
            for (int i = 0; i < 3; ++i)
                FireEgg(addRandDir);
            ++m_circleBulletCount;
        }
        if (!m_isFlowerStop && Every(5))
            FirePetals();
        ++m_nowFrame;
    }
}

void SEPatternSpiderFlower::FirePetals()
{
    for (const int dir : Spokes(18)) {
        Fire({.pic = kBlue, .dir = dir, .speed = 10, .addDir = 0.7f});
        Fire({.pic = kBlue, .dir = dir, .speed = 10, .addDir = -0.7f});
    }
}

// Eight rays on six points, so two points are double. In each ray the slowest bullets gain the most speed.
void SEPatternSpiderFlower::FireEgg(int addRandDir)
{
    // The direction is drawn once for all 200 bullets, so they travel as a single egg for 40
    // frames before they burst.
    const Segment egg{.pic = kPurple, .dir = Random::Between(0, 179), .speed = 5, .frames = 40, .size = 2};
    for (const int ray : Fan(8, 60)) {
        for (int i = 0; i < 25; ++i) {
            const int dir = ray + (IsExtreme() ? Random::Between(-20, 19) : addRandDir);
            // Whole-number division lowers the speed in steps: i = 3 still gives 20, i = 4 gives
            // 19 and i = 24 gives 13, with a gain of 0.48.
            Fire({egg, {.pic = kRed, .dir = dir, .speed = 20 - 3 * i / 10, .addSpeed = 0.02f * float(i)}});
        }
    }
}

} // namespace lf
