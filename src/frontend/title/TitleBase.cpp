/*
 * Looks up by name the two scene objects that title screens share for sound and keys.
 */
#include "frontend/title/TitleBase.h"

#include "core/audio/FxSoundPlayer.h"
#include "core/input/UIKeyController.h"
#include "engine/scene/Scene.h"

namespace lf {

void TitleBase::Init()
{
    sfx = Find<FxSoundPlayer>("SFXPlayer");
    m_keyControl = Find<UIKeyController>("UIController");
}

} // namespace lf
