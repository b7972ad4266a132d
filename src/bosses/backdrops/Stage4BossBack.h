#pragma once

#include "core/BaseObject.h"

namespace lf {

// The great bell behind the three-headed boss. It rises by itself until it is in place.
class Stage4BossBack final : public BaseObject {
private:
    void Update() override;
};

} // namespace lf
