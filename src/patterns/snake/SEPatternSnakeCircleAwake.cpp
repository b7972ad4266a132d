#include "patterns/snake/SEPatternSnakeCircleAwake.h"

#include "patterns/snake/Snake.h"

namespace lf {

void SEPatternSnakeCircleAwake::StartPattern()
{
    isStart = true;
    state = Colour::Red;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSnakeCircleAwake::ProcessPattern()
{
    int waitFrmae = 0; // of rest still to come
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (waitFrmae > 0) {
            --waitFrmae;
            continue;
        }
        if (Every(5))
            FireScales();
        if (m_nowFrame > 0 && Every(120)) {
            state = state == Colour::Red ? Colour::Green : Colour::Red;
            waitFrmae = 60;
        }
        ++m_nowFrame;
    }
}

void SEPatternSnakeCircleAwake::FireScales()
{
    const Vec2 head = Position() + kSnakeHead;
    if (state == Colour::Red) {
        for (const int dir : Spokes(18))
            FireFrom(head, Weave<5>({.pic = kRed, .dir = dir, .speed = 13, .frames = 30, .addDir = 2}));
    } else {
        for (const int dir : Spokes(18, 11))
            FireFrom(head, Weave<6>({.pic = kGreen, .dir = dir, .speed = 13, .frames = 30, .addDir = -2}));
    }
}

} // namespace lf
