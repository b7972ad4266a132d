/*
 * Fires a turning spiral during the first 250 frames and salvos of double rings from then on,
 * until the run is stopped. The frame count picks the phase, and each phase has its own counter,
 * one for the arms and one for the bursts.
 */
#include "patterns/tiger/SEPatternTigerCircle2.h"

namespace lf {

void SEPatternTigerCircle2::StartPattern()
{
    isStart = true;
    m_nowFrame = m_addDir = m_bulletCount = m_bulletCount3 = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternTigerCircle2::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_nowFrame < 250)
            StepSpiral();
        else
            ProcessLastAttack();
        ++m_nowFrame;
    }
}

void SEPatternTigerCircle2::StepSpiral()
{
    if (Every(8)) {
        // With no arms yet, only the angle moves on up to frame 60. The ring on frame 64 is the
        // first with two arms.
        FireRing(m_bulletCount3, {.pic = kRed, .dir = m_addDir, .speed = 20, .size = 1.2f});
        m_addDir += 10;
    }
    if (m_nowFrame > 0 && Every(60))
        m_bulletCount3 += 2;
}

// Five bursts, then two beats of rest.
void SEPatternTigerCircle2::ProcessLastAttack()
{
    // As 21 is a multiple of 3, the beat that clears the count is also a firing beat and opens the
    // new salvo.
    if (Every(21))
        m_bulletCount = 0;
    if (!Every(3) || m_bulletCount >= 5)
        return;
    const int firstJitter = ByDifficulty({.easy = 1, .normal = 2, .hard = 3, .extreme = 2});
    const int firstSpeed = ByDifficulty({.easy = 12, .normal = 15, .hard = 17, .extreme = 20});
    const int secondJitter = ByDifficulty({.easy = 3, .normal = 2, .hard = 3, .extreme = 2});
    const int secondSpeed = ByDifficulty({.easy = 22, .normal = 20, .hard = 22, .extreme = 25});
    FireBurstRing(0, firstJitter, firstSpeed, 0.2f);
    // Fifteen spokes lie 24 degrees apart, so starting at 12 puts this ring in the middle of the
    // first one's gaps. A change to the number of spokes must change this angle too.
    FireBurstRing(12, secondJitter, secondSpeed, -0.2f);
    ++m_bulletCount;
}

// Only on extreme do the bullets curl, each to a side of its own.
void SEPatternTigerCircle2::FireBurstRing(int firstDir, int jitter, int speed, float curl)
{
    for (const int spoke : Spokes(15, firstDir)) {
        const int dir = spoke + Random::Below(-jitter, jitter);
        float turn = 0;
        if (IsExtreme())
            turn = Random::Between(0, 99) > 50 ? curl : -curl;
        Fire({.pic = kRed, .dir = dir, .speed = speed, .size = 1.1f, .addDir = turn});
    }
}

} // namespace lf
