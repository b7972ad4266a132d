#pragma once

#include "engine/scene/Component.h"

namespace lf {

class CameraDirection;
class FxSoundPlayer;

// The hook for a talisman's entrance. The bomb has its own, so this one shows nothing.
class Talisman final : public Component {
public:
    void StartTalisman() {}

private:
    void Start() override;

    Ref<CameraDirection> cameraDirection;
    Ref<FxSoundPlayer> sfxPlayer;
};

} // namespace lf
