#pragma once

#include "bosses/forms/NormalForm.h"

namespace lf {

class DirectionUtil;
class EnemyMoverNew;

// The tiger: it prowls the top of the field, then pounces to the middle for a heralded attack. It cannot
// be hit before its fight.
class SEBossTiger final : public NormalForm {
public:
    SEBossTiger();

    // Comes into view far off, and stands at full size when a flash has passed.
    void SpawnNormalBoss() override;

private:
    void Start() override;

    Routine ProcessSpawn();

    Ref<DirectionUtil> flash;
    Ref<EnemyMoverNew> m_mover;
};

} // namespace lf
