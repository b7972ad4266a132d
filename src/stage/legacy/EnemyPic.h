#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// Turns an enemy's picture about a pivot: steadily, or ever faster as it tumbles to its death. It
// ignores the pause.
class EnemyPic final : public Component {
public:
    Ref<GameObject> pivot;
    bool isRotate = false;

    void StartDeadRotate();
    // By `dir` degrees, counter-clockwise.
    void SetRotate(float dir);

private:
    void Update() override;

    float rotValue = 0.05f;
    float deadRotate = 0;
    bool isStartDeadRotate = false;
};

} // namespace lf
