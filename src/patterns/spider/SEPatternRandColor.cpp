/*
 * Scatters bullets of random colour, direction and speed on a beat of five frames until it is
 * stopped. On easy the count is 0, so the loop runs on without firing.
 */
#include "patterns/spider/SEPatternRandColor.h"

namespace lf {

void SEPatternRandColor::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternRandColor::ProcessPattern()
{
    const int randBulletCount = ByDifficulty({.easy = 0, .normal = 2, .hard = 3, .extreme = 7});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5)) {
            for (int i = 0; i < randBulletCount; ++i)
                FireStray();
        }
        ++m_nowFrame;
    }
}

void SEPatternRandColor::FireStray()
{
    // The colours are drawn as a range of numbers, so every value from kRed to kPurple has to be a
    // bullet picture.
    const int pic = Random::Between(kRed, kPurple);
    const int dir = Random::Between(0, 359);
    const int speed = Random::Between(3, 14);
    Fire({.pic = pic, .dir = dir, .speed = speed, .addSpeed = 0.001f});
}

} // namespace lf
