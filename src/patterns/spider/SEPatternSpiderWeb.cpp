/*
 * Weaves forking threads and circling bullets, and ends its own run by count. m_circleBulletCount
 * is both the clock for the end and the measure of how long each new spinner still has to circle.
 * The beat of 3, the limit of 60 and the 180 frames in FireSpinner therefore have to change
 * together.
 */
#include "patterns/spider/SEPatternSpiderWeb.h"

namespace lf {

void SEPatternSpiderWeb::StartPattern()
{
    isStart = true;
    m_nowFrame = m_circleBulletCount = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSpiderWeb::ProcessPattern()
{
    const int circleBulletCount = ByDifficulty({.easy = 0, .normal = 1, .hard = 3, .extreme = 6});
    const int chageBulletCount = 60;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5))
            FireThreads();
        if (Every(3)) {
            FireSpinner(1.4f, 180, 4);
            // Half the turn at the same speed makes a circle twice as wide, which fits 2.8 against
            // 1.4. These bullets overlap until they come loose.
            for (int i = 0; i < circleBulletCount; ++i)
                FireSpinner(2.8f, 0, -2);
            ++m_circleBulletCount;
        }
        ++m_nowFrame;
        if (m_circleBulletCount > chageBulletCount) {
            isStart = false;
            m_nowFrame = m_circleBulletCount = 0;
        }
    }
}

void SEPatternSpiderWeb::FireThreads()
{
    for (const int spoke : Spokes(12)) {
        // The three bullets of a spoke fly as one for 35 frames and then fork.
        for (const int fork : {-60, 0, 60}) {
            Fire({{.pic = kBlue, .dir = spoke, .speed = 14, .frames = 35},
                  {.pic = kBlue, .dir = spoke + fork, .speed = 14}});
        }
    }
}

void SEPatternSpiderWeb::FireSpinner(float height, int dir, float turn)
{
    // Volley 20 comes 60 frames in and gets 120, volley 60 gets 0, so all come loose together. The
    // count must rise only after the whole volley is fired.
    const int framesLeft = 180 - 3 * m_circleBulletCount;
    const int loosePic = Random::Between(kRed, kPurple);
    const int looseDir = Random::Between(0, 359);
    FireFrom(Position(0, height),
             {{.pic = kPurple, .dir = dir, .speed = 20, .frames = framesLeft, .size = 1.3f, .addDir = turn},
              {.pic = loosePic, .dir = looseDir, .speed = 0, .size = 1.5f, .addSpeed = 0.04f}});
}

} // namespace lf
