#pragma once

#include "core/BaseObject.h"

namespace lf {

// The girl on her own, with no ship: she only hovers.
class Girl final : public BaseObject {
private:
    void Start() override;
};

} // namespace lf
