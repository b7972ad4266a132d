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
    for (int i = 0; i < kColumnCount; ++i)
        m_columns[i] = FindChild<ZivuvirBombShoot>("BombShoot" + std::to_string(i));
}

void ZivuvirBomb::ShootBomb()
{
    if (!isStartBomb)
        StartRoutine(LightColumns());
}

Routine ZivuvirBomb::LightColumns()
{
    isStartBomb = true;
    for (int shootStep = 0; shootStep < kColumnCount; ++shootStep) {
        co_await Frames(shootStep == 0 ? 1 : kColumnInterval);
        m_columns[shootStep]->StartBomob();
        sfxPlayer->PlayFxSound(FxSoundPlayer::ZIVUVIR_BOMB);
    }
    isStartBomb = false;
}

} // namespace lf
