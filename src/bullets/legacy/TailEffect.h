#pragma once

#include "engine/graphics/TrailRenderer.h"

namespace lf {

// Gives access to the trail on its object's first child.
class TailEffect final : public Component {
public:
    float zvalue = 0; // set with the template; nothing reads it
    std::vector<Ref<TrailRenderer>> Traile;

private:
    void Start() override { Traile = {gameObject.Children().at(0)->GetComponent<TrailRenderer>()}; }
};

} // namespace lf
