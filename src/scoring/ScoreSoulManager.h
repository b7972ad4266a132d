#pragma once

#include "core/Ring.h"
#include "engine/scene/Scene.h"
#include "scoring/ScoreCoin.h"

namespace lf {

class Hero;

// Owns the scene's soul coins, launches them in turn and moves them.
class ScoreSoulManager final : public Component {
public:
    static constexpr int scoreItemCount = 1500;

    Template scoreSoul;

    // `state` is `ScoreCoin::STATE_RISE` (0) or `STATE_HOMING` (1). Homing souls are those knocked out by
    // a hero's shots: they fly only in single play, while the ship is not in its normal mode.
    void SpawnScoreSoul(Vec3 pos, int state);

    int FlyingCoinCount() const;

private:
    void Start() override;
    void Update() override;

    Routine CreateScoreSoul();

    Ref<Hero> player;
    ScoreCoin::Payees m_payees;
    Ring<Ref<ScoreCoin>> scoreSoulList;
};

} // namespace lf
