#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Lets its object survive scene loads; every copy does.
class DDOL final : public Component {
    void Awake() override { gameObject.Persist(); }
};

} // namespace lf
