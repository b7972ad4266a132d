/*
 * Start looks up both pictures and arms a fade-in; StartCutScene then plays whatever direction
 * SetDirection stored last, so hiding must store the opposite one before it replays.
 */
#include "bosses/legacy/CutScene.h"

#include "core/tween/DirectionUtil.h"

namespace lf {

void CutScene::Start()
{
    bossCut = FindChild<DirectionUtil>("CutScenePic");
    name = FindChild<DirectionUtil>("bossName");
    SetDirection(true);
}

void CutScene::StartCutScene()
{
    bossCut->StartAlpha(true);
    name->StartAlpha(true);
}

void CutScene::HideCutScene()
{
    SetDirection(false);
    StartCutScene();
}

void CutScene::SetDirection(bool isFadeIn)
{
    bossCut->SetAlphaMode(isFadeIn, 0.01f);
    name->SetAlphaMode(isFadeIn, 0.007f);
}

} // namespace lf
