#pragma once

#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"

namespace lf {

// Starts its sprite's flipbook at one of four phases, so that a crowd does not flicker in step.
class GpuFlipbookAnimator final : public Component {
    void Start() override
    {
        if (const auto sprite = GetComponent<SpriteRenderer>())
            sprite->material.SetFloat("_TimeOffset", static_cast<float>(Random::Below(0, 4)) * 0.125f);
    }
};

} // namespace lf
