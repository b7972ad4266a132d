#pragma once

#include "bosses/forms/NormalForm.h"

namespace lf {

// The three-headed boss. It never moves, can be hit as soon as it is there, and cuts two of its attacks
// short on a clear screen.
class SEBoss3Head final : public NormalForm {
public:
    SEBoss3Head();

private:
    void Start() override;
    void FightStep() override;
};

} // namespace lf
