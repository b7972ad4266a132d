#include "player/shots/HeroSubOption.h"

namespace lf {

void HeroSubOption::Start()
{
    normalModePos = slowModePos = transform.LocalPosition();
    if (optionIndex == 0)
        slowModePos += Vec2(0.5f, 0.5f);
    else if (optionIndex == 1)
        slowModePos += Vec2(-0.5f, 0.5f);
}

void HeroSubOption::SetOptionPos(int optionType)
{
    type = optionType;
    isMoveEnd = false;
    StartRoutine(Slide());
}

Routine HeroSubOption::Slide()
{
    // Asking after the wait keeps a second slide from taking one more step once the first has arrived.
    for (co_await NextFrame(); !isMoveEnd; co_await NextFrame()) {
        const Vec2 movePos = type == kSlowPlace ? Lerp(normalModePos, slowModePos, moveDistance)
                                                : Lerp(slowModePos, normalModePos, moveDistance);
        transform.SetLocalPosition({movePos, 0});
        moveDistance += 0.2f;
        if (moveDistance > 1) {
            moveDistance = 0;
            isMoveEnd = true;
            co_return;
        }
    }
}

} // namespace lf
