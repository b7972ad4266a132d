#pragma once

#include "bullets/explosions/BossExplosion.h"

namespace lf {

class DirectionObject;
class FxSoundPlayer;

// The death of an awakened boss, 280 frames long. It ends in a white-out in slow motion and three
// blasts that fill the screen.
class WakeBossExplosion final : public BossExplosion {
public:
    static constexpr int firstExplosionCount = 60;

    // The steps done so far; 0 again once it is over.
    int GetExplosionFrame() const { return nowExplosionFrame; }

private:
    void Start() override;
    Routine ProcessExplosion() override;

    Piece bigExplosion;
    Piece bigExplosion2;
    Piece bigExplosion3;
    Ref<DirectionObject> m_bossFlash;
    Ref<FxSoundPlayer> m_sfx;
};

} // namespace lf
