/*
 * Fires bullets outwards along four arms and then sends each one on along the negated angle. That
 * single rule gives both the cross and, from hard on, the lanes beside it. The frame count is
 * rewound on each start, and the run lasts until it is stopped.
 */
#include "patterns/spider/SEPatternSpiderUpDown.h"

namespace lf {

void SEPatternSpiderUpDown::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSpiderUpDown::ProcessPattern()
{
    const int shootFrame = ByDifficulty({.easy = 8, .normal = 5, .hard = 5, .extreme = 5});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootFrame)) {
            for (const int arm : Spokes(4)) {
                // Negating the angle leaves 0 and 180 as they are but turns 90 into -90, so only
                // the upright arms reverse.
                FirePair(arm, -arm);
                if (IsHardOrExtreme()) {
                    const int randDir = IsExtreme() ? Random::Between(-10, 9) : 0;
                    // The arm at 45 goes on at 0 and the one at 135 at -90. On extreme the arrow
                    // and the sword of a pair share one random tilt.
                    FirePair(arm + 45, -arm + randDir);
                }
            }
        }
        ++m_nowFrame;
    }
}

void SEPatternSpiderUpDown::FirePair(int outDir, int onDir)
{
    for (const int pic : {kArrow, kSword}) {
        const float right = Random::Float(0, 0.5f);
        const float up = Random::Float(0, 0.5f);
        const int outSpeed = Random::Between(12, 14);
        const int onSpeed = Random::Between(12, 14);
        FireFrom(Position(right, up), {{.pic = pic, .dir = outDir, .speed = outSpeed, .frames = 30},
                                       {.pic = pic, .dir = onDir, .speed = onSpeed}});
    }
}

} // namespace lf
