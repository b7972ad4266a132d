#pragma once

#include "bosses/forms/AwakenedForm.h"

namespace lf {

// The awakened tiger: it bares its teeth from the top of the field between its heralded attacks.
class SEBossTigerAwake final : public AwakenedForm {
public:
    SEBossTigerAwake();

private:
    void Start() override;
};

} // namespace lf
