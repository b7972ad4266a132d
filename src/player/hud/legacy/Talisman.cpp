#include "player/hud/legacy/Talisman.h"

#include "?/CameraDirection.h"
#include "?/FxSoundPlayer.h"
#include "engine/scene/Scene.h"

namespace lf {

void Talisman::Start()
{
    cameraDirection = Find<CameraDirection>("GameManager");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
}

} // namespace lf
