/*
 * Sends up a column of rings on extreme, rests and repeats; on the other difficulties the loop is
 * never entered.
 */
#include "patterns/snake/SEPatternSnakeSubCircle.h"

namespace lf {

void SEPatternSnakeSubCircle::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSnakeSubCircle::ProcessPattern()
{
    if (!IsExtreme())
        isStart = false;
    const Segment bullet{.pic = kRed, .speed = 8, .size = 2};
    int nowShootCount = 0;
    int shootStartFrame = 0;
    while (isStart) {
        co_await NextFrame();
        // Counts 0 to 200 give 201 silent frames, and the restart at 1 gives 200. m_nowFrame
        // stands still meanwhile, as this continue skips its increment.
        if (isPause || shootStartFrame++ <= 200)
            continue;
        if (Every(60)) {
            const float y = 1.5f * float(++nowShootCount);
            if (nowShootCount < 4) {
                FireRingFrom({0, y}, 36, bullet);
            } else {
                FireRingFrom({-3, y}, 36, bullet);
                FireRingFrom({3, y}, 36, bullet);
                nowShootCount = 0;
                shootStartFrame = 1;
            }
        }
        ++m_nowFrame;
    }
}

} // namespace lf
