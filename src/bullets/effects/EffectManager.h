#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class BreakSoulEffect;

// The bursts that rush in on a ship when its second soul collection begins. Each ship has its own.
class EffectManager final : public Component {
public:
    Template breakSoulEffect;

    void StartSoulCollectEffect(bool isCoopHero);

private:
    void Start() override;

    int soulEffectCount = 20; // each ship has half of them in co-op
    std::vector<Ref<BreakSoulEffect>> soulEffectList;
};

} // namespace lf
