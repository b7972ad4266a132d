#pragma once

#include "core/BaseObject.h"

namespace lf {

class BackRoad;

// The spider's lair. It creeps upwards by itself until it is in place.
class StageSpiderBossBack final : public BaseObject {
public:
    Ref<GameObject> m_mainBackPos;
    // Inactive until `StartBackScroll`.
    Ref<BackRoad> m_subBack;

    // Lets the threads stream past, for the awakened form.
    void StartBackScroll();

private:
    void Update() override;
};

} // namespace lf
