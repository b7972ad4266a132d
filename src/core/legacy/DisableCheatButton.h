#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Hides the cheat button it sits on as soon as the button wakes: shipped builds have no cheats.
class DisableCheatButton final : public Component {
private:
    void Awake() override { gameObject.SetActive(false); }
};

} // namespace lf
