/*
 * Fires bites of up to twelve volleys, each volley made of two fans whose bullets curve, stop and
 * turn into swords. FireJaws notes the frame of each volley, and ProcessPattern opens the next
 * bite once that frame is far enough back. Random bullets fall on a rhythm of their own.
 */
#include "patterns/tiger/SEPatternTeeth.h"

namespace lf {

void SEPatternTeeth::StartPattern()
{
    isStart = true;
    m_nowFrame = m_beforeFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternTeeth::ProcessPattern()
{
    const int randBulletCount = ByDifficulty({.easy = 0, .normal = 1, .hard = 1, .extreme = 3});
    const int ransShootFrame = ByDifficulty({.easy = 0, .normal = 10, .hard = 3, .extreme = 3});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (!Every(3)) {
            // From a count of 0, the volleys go out on frames 0 to 33. The count is cleared on
            // frame 154, the first more than 120 later, and the next bite opens on 156.
            if (m_nowFrame > m_beforeFrame + 120)
                m_bulletCount = 0;
        } else if (m_bulletCount < 12) {
            FireJaws();
        }
        if (Every(ransShootFrame)) {
            for (int i = 0; i < randBulletCount; ++i)
                FireDrizzle();
        }
        ++m_nowFrame;
    }
}

void SEPatternTeeth::FireJaws()
{
    const int teethCount = ByDifficulty({.easy = 5, .normal = 5, .hard = 6, .extreme = 6});
    for (const int tooth : Fan(teethCount, 10)) {
        // Each bite direction is the starting one plus or minus half a circle, 120 to 300 and 10
        // to -170. The opposite turns make the two jaws curve to opposite sides.
        FireTooth(120 + tooth, 1, 300 + tooth);
        FireTooth(10 + tooth, -1, -170 + tooth);
    }
    m_beforeFrame = m_nowFrame;
    ++m_bulletCount;
}

void SEPatternTeeth::FireTooth(int dir, float turn, int biteDir)
{
    const int teethSpeed = ByDifficulty({.easy = 12, .normal = 15, .hard = 20, .extreme = 25});
    const float teethSize = ByDifficulty<float>({.easy = 0.7f, .normal = 0.8f, .hard = 1, .extreme = 1.2f});
    Fire({{.pic = kRed, .dir = dir, .speed = 20, .frames = 50, .addSpeed = 0.01f, .addDir = turn},
          {.pic = kRed, .speed = 0, .frames = 10},
          {.pic = kSword, .dir = biteDir + Random::Between(-4, 3), .speed = teethSpeed, .size = teethSize}});
}

void SEPatternTeeth::FireDrizzle()
{
    // These directions lead upwards or level, so the bullets spread out above before the second
    // segment sends them down at 270.
    const int dir = Random::Between(0, 179);
    const int frames = Random::Between(20, 199);
    const int pic = Random::Between(kRed, kBlue);
    const int speed = Random::Between(2, 14);
    Fire({{.pic = kRed, .dir = dir, .speed = 5, .frames = frames}, {.pic = pic, .dir = 270, .speed = speed}});
}

} // namespace lf
