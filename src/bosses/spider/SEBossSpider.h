#pragma once

#include "bosses/forms/NormalForm.h"

namespace lf {

// The spider: it scuttles up the field in a zigzag and spins its webs from the middle, with no herald. It
// cannot be hit before its fight. Its object must carry an `EnemyMoverNew` for the entrance.
class SEBossSpider final : public NormalForm {
public:
    SEBossSpider();

    // Drops to the middle of the field, then climbs to its fighting height.
    void SpawnNormalBoss() override;

private:
    void Start() override;
};

} // namespace lf
