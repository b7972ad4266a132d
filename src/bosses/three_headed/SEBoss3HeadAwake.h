#pragma once

#include "bosses/forms/AwakenedForm.h"

namespace lf {

// The awakened three-headed boss. It too stands still and cuts attacks short on a clear screen; its
// magic circle, once open, only closes in order to open again.
class SEBoss3HeadAwake final : public AwakenedForm {
public:
    SEBoss3HeadAwake();

private:
    void Start() override;
    void Update() override;
};

} // namespace lf
