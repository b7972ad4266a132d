#pragma once

#include "core/BaseObject.h"

namespace lf {

// The forerunner of `BossBase`; no manager derives from it any more.
class BossManagerBase : public BaseObject {
public:
    Template bossNormalObj;

    virtual void SpawnNormalBoss() {}
    virtual void StartBossFight() {}
};

} // namespace lf
