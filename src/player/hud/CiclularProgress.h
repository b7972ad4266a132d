#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Renderer;

// The value at which the soul gauge is full: attacks fill it faster than grazes, so they need more.
float StoredGaugeMaximum();

// Fills the ring that its object's renderer draws, by a gauge value.
class CiclularProgress final : public Component {
public:
    void SetProgress(float per);

private:
    void Awake() override;
    void Start() override { m_maxGauge = StoredGaugeMaximum(); }

    Ref<Renderer> renderer;
    float m_maxGauge = 100;
};

} // namespace lf
