#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class DirectionUtil;

// A boss's cut-in: its portrait, the child "CutScenePic", fades a little ahead of its name, "bossName".
class CutScene final : public Component {
public:
    // Fades the way that was last set, which is in until the first `HideCutScene`.
    void StartCutScene();
    void HideCutScene();

private:
    void Start() override;
    void SetDirection(bool isFadeIn);

    Ref<DirectionUtil> bossCut;
    Ref<DirectionUtil> name;
};

} // namespace lf
