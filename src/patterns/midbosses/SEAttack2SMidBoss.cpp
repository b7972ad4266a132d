/*
 * Runs one step of the present phase in each unpaused frame and goes round spokes, rest and rings.
 * `CountVolley` moves the spokes and counts their jumps, and `EndStep` changes the phase after
 * four. A volley every 5 frames and a jump every 5 volleys make 20 volleys, so such a phase lasts
 * 96 frames.
 */
#include "patterns/midbosses/SEAttack2SMidBoss.h"

namespace lf {

void SEAttack2SMidBoss::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack2SMidBoss::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        switch (m_patternState) {
        case Phase::Spokes:
            StepSpokes();
            break;
        case Phase::Rest:
            StepRest();
            break;
        case Phase::Rings:
            StepRings();
            break;
        }
    }
}

void SEAttack2SMidBoss::StepSpokes()
{
    const int ways = ByDifficulty({.easy = 5, .normal = 6, .hard = 12, .extreme = 12});
    const int spread = ByDifficulty({.easy = 0, .normal = 0, .hard = 3, .extreme = 5});
    const int strays = ByDifficulty({.easy = 0, .normal = 2, .hard = 2, .extreme = 2});
    if (Every(5)) {
        for (const int way : Spokes(ways, m_addDir)) {
            // Before the random spread the three swords fly at 0, 2 and 4 degrees from the spoke,
            // so the group leans to one side of it.
            for (const int dir : Fan(3, 2, way))
                Fire({.pic = kSword, .dir = dir + Random::Below(-spread, spread), .speed = 17});
        }
        CountVolley(15);
        for (int i = 0; i < strays; ++i)
            Fire({.pic = kRed, .dir = Random::Below(0, 360), .speed = 10});
    }
    EndStep(Phase::Rest);
}

void SEAttack2SMidBoss::StepRest()
{
    if (++m_nowFrame == 46) {
        m_patternState = Phase::Rings;
        // Counting restarts at 0 so that the first ring volley is due at once.
        m_nowFrame = 0;
    }
}

void SEAttack2SMidBoss::StepRings()
{
    const int ringFrame = ByDifficulty({.easy = 35, .normal = 35, .hard = 20, .extreme = 10});
    if (Every(5)) {
        for (const int way : Spokes(6, m_addDir))
            FireFan(3, 2, {.pic = kSword, .dir = way, .speed = 17});
        CountVolley(30);
    }
    // Frame 0 counts, so the 96 frames hold three rings on easy and normal, five on hard and ten
    // on extreme.
    if (Every(ringFrame))
        FireBlueRing();
    EndStep(Phase::Spokes);
}

void SEAttack2SMidBoss::FireBlueRing()
{
    const int count = ByDifficulty({.easy = 12, .normal = 15, .hard = 30, .extreme = 30});
    const float turn = ByDifficulty<float>({.easy = 0, .normal = 0, .hard = 0, .extreme = 0.3f});
    for (const int dir : Spokes(count)) {
        const int bent = dir + Random::Below(-3, 3);
        Fire({{.pic = kBlue, .dir = dir, .speed = 10, .frames = 15, .size = 1.3f},
              {.pic = kBlue, .dir = bent, .speed = 10, .size = 1.3f, .addDir = turn}});
    }
}

void SEAttack2SMidBoss::CountVolley(int jump)
{
    if (++m_bulletCount % 5 == 0) {
        // The direction swings between 0 and `jump`; four jumps bring it back to 0 for the next
        // phase.
        m_addDir = m_addDir == 0 ? jump : 0;
        ++m_bulletCount2;
    }
}

// A phase of swords lasts for four jumps.
void SEAttack2SMidBoss::EndStep(Phase next)
{
    ++m_nowFrame;
    if (m_bulletCount2 == 4) {
        m_patternState = next;
        m_nowFrame = m_bulletCount = m_bulletCount2 = 0;
    }
}

} // namespace lf
