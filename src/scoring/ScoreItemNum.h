#pragma once

#include "engine/scene/Component.h"

namespace lf {

class FxSoundPlayer;
class NumberRender;

// The points of a collected soul, which burst out beside the ship with a chime. Set again while it shows,
// it flies on from where it was, that much faster. It ignores the pause.
class ScoreItemNum final : public Component {
public:
    // Shows it where the caller has placed it.
    void SetNumber(int num);
    // Ends the showing.
    void InitNumber();

private:
    void Start() override;

    Routine ProcessMove();

    Ref<NumberRender> scoreNumber;
    Ref<FxSoundPlayer> sfxPlayer;
    Vec3 posVec;
    float speed = 0;
    int dir = 0;
    bool isStart = false;
    bool isNumSet = false;
    int number = 0;
};

} // namespace lf
