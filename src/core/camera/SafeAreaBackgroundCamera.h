#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Wakes the black camera behind all others for a moment when the safe area changes, to wipe what the old
// viewports left at the edges.
class SafeAreaBackgroundCamera final : public Component {
    void Start() override;

    void OnSafeAreaRatioChanged(float newSafeAreaRatio);
    Routine HideSoon();
};

} // namespace lf
