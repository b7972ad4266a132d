/*
 * Lights the columns from one routine, 15 frames apart, at frames 0, 15 and so on to 75.
 * `isStartBomb` is both the routine's loop condition and the lock that keeps ShootBomb from
 * starting a second one.
 */
#include "player/shots/ZivuvirBomb.h"

#include "core/audio/FxSoundPlayer.h"
#include "engine/scene/Scene.h"
#include "player/shots/ZivuvirBombShoot.h"

namespace lf {
namespace {

constexpr int kColumnInterval = 15;

} // namespace

void ZivuvirBomb::Start()
{
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    for (int i = 0; Ref<ZivuvirBombShoot> * column : Columns())
        *column = FindChild<ZivuvirBombShoot>("BombShoot" + std::to_string(i++));
}

std::array<Ref<ZivuvirBombShoot>*, ZivuvirBomb::kColumnCount> ZivuvirBomb::Columns()
{
    return {&shoot0, &shoot1, &shoot2, &shoot3, &shoot4, &shoot5};
}

void ZivuvirBomb::ShootBomb()
{
    if (!isStartBomb)
        StartRoutine(LightColumns());
}

Routine ZivuvirBomb::LightColumns()
{
    isStartBomb = true;
    shootFrame = shootStep = 0;
    while (isStartBomb) {
        co_await NextFrame();
        if (shootFrame % kColumnInterval == 0) {
            (*Columns()[shootStep])->StartBomob();
            sfxPlayer->PlayFxSound(FxSoundPlayer::ZIVUVIR_BOMB);
            // Worked out before the step goes up: at step 5 it turns false, so the loop ends
            // before a seventh column is asked for.
            isStartBomb = shootStep < kColumnCount - 1;
            ++shootStep;
        }
        ++shootFrame;
    }
}

} // namespace lf
