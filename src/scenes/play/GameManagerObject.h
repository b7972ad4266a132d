#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class BGMPlayer;

// "GameManager" with its `Util`, the three camera effects and the rank cache, and the cover that it fades.
// Both cameras must have been added.
GameObject& AddGameManager(BGMPlayer& music);

} // namespace lf
