#pragma once

// The service objects that several scenes carry.

#include "engine/scene/Scene.h"

namespace lf {

class BGMPlayer;
class FxSoundPlayer;
class PlatformManager;
class UIKeyController;

// "SFXPlayer" with all its voices. Add it before whatever makes a sound in its first frame.
FxSoundPlayer& AddSfxPlayer();
// "BGMPlayer" with the music of every stage.
BGMPlayer& AddBgmPlayer();
// An object whose `BgmSoundPlayer` loops a piece of audio/music, by its bare name: "title".
Template MusicTemplate(std::string name);
// "UIController".
UIKeyController& AddUIController();
// The persistent services, with the input manager that touch controls connect to. Every scene may call
// this: it adds nothing once they exist.
void AddPlatformManager();

} // namespace lf
