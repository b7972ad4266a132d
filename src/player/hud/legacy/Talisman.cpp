/*
 * Looks up the camera direction and the sound player at the start and keeps both references.
 */
#include "player/hud/legacy/Talisman.h"

#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraDirection.h"
#include "engine/scene/Scene.h"

namespace lf {

void Talisman::Start()
{
    cameraDirection = Find<CameraDirection>("GameManager");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
}

} // namespace lf
