/*
 * Slides the layer by BACK_MOVE_SPEED a frame against the held key; the bound is tested before the
 * step, so x may overshoot it by one step.
 */
#include "stage/backgrounds/NewStageBack.h"

#include "player/HeroControl.h"

namespace lf {

void NewStageBack::Start()
{
    heroControl = Find<HeroControl>("Hero");
}

void NewStageBack::Update()
{
    if (isPause)
        return;
    float x = transform.Position().x;
    if (heroControl->GetRightKey() && x > movePosXMin)
        x -= BACK_MOVE_SPEED;
    if (heroControl->GetLeftKey() && x < movePosXMax)
        x += BACK_MOVE_SPEED;
    transform.SetX(x);
}

} // namespace lf
