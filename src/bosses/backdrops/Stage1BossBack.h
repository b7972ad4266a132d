#pragma once

#include "core/BaseObject.h"

namespace lf {

class DirectionObject;
class DirectionUtil;

// The great gate that rises behind the gatekeeper's second form. Needs the children "bossBack" (the
// gate) and "BackGround" (its floor).
class Stage1BossBack final : public BaseObject {
public:
    // Shows the gate at once and raises it; the floor fades in on the way.
    void StartBossBack();
    // Fades the floor out and sinks the gate for good.
    void HideFloor();

private:
    void Awake() override;
    void Start() override;

    enum class BackState { Rising, FloorShown, Resting };

    Routine ProcessBossBack();
    Routine ProcessUpBack();

    Ref<DirectionObject> bossBackMain;
    Ref<DirectionUtil> floor;
    BackState backState = BackState::Rising;
};

} // namespace lf
