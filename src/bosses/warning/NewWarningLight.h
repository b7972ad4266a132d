#pragma once

#include "core/BaseObject.h"

namespace lf {

// The rays behind the warning's talisman. They turn slowly, also during a pause.
class NewWarningLight final : public BaseObject {
private:
    void Start() override { transform.SetLocalRotation({}); }
    void Update() override { transform.Rotate(kAxisZ, -0.05f); }
};

} // namespace lf
