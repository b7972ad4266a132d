#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Camera;
class SaveScoreManager;

// Lets a finger or the mouse pick the name-entry cells: a tap on one selects it as the keys would.
class NameEntryTouch final : public Component {
public:
    Ref<SaveScoreManager> grid;
    Ref<Camera> camera;

private:
    void Update() override;
};

} // namespace lf
