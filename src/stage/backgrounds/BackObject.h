#pragma once

#include "core/Pausable.h"

namespace lf {

class DirectionObject;

// A set piece that makes the same journey over and over, by the `DirectionObject` of its object.
class BackObject final : public Pausable {
public:
    // From where it stands. It only comes round again if `movePos` has a z of 0 or less.
    void StartObject(Vec3 movePos, float moveSpeed);
    void StopObject();

private:
    void Awake() override;
    void Start() override;

    Routine ProcessObject();

    Ref<DirectionObject> back;
    Vec3 orgVec, posVec;
    float speed = 0;
    bool isStartObject = false;
};

} // namespace lf
