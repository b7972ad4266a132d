#pragma once

#include "core/Pausable.h"

namespace lf {

// Slowly raises its child "BackGroundPic", which starts out leaning away from the viewer.
class BackDirection final : public Pausable {
public:
    void StartBack() { isStart = true; }

private:
    void Start() override;
    void Update() override;

    Ref<GameObject> backPic;
    bool isStart = false;
};

} // namespace lf
