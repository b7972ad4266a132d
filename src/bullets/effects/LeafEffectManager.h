#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class FxSoundPlayer;
class LelfMove;

// The storm of leaves that announces a boss's next attack.
class LeafEffectManager final : public Component {
public:
    static constexpr int LEAF_COUNT_MAX = 100;

    Template leftEffect;

    // Sends every leaf from beyond the screen's edges to `startPos`.
    void StartBulletPatternEffect(Vec3 startPos);

private:
    void Start() override;

    std::vector<Ref<LelfMove>> m_leafEffList;
    Ref<FxSoundPlayer> sfx;
    Vec3 m_leafPos;      // where the next leaf sets off
    int m_leafIndex = 0; // the next leaf to send
};

} // namespace lf
