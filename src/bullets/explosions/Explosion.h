#pragma once

#include "core/Pausable.h"

namespace lf {

class ExplosionPic;
class FxSoundPlayer;

// One blast: the death of a small enemy, and the piece that larger deaths are made of. It is hidden
// between plays and ready as soon as it is made. Its size and drift carry over from play to play.
class Explosion final : public Pausable {
public:
    // Shows nothing for `delay` frames, then plays for 60. A running play is given up.
    void StartExplosion(Vec3 pos, int delay, bool isPlaySound);
    void SetMove(int dir, float speed);
    void SetSize(float size);
    // Otherwise each play is turned at random.
    void SetDir(float dir);
    // Winds the play back to its beginning.
    void Init();

private:
    void Awake() override;

    Routine ProcessExplosion();
    void Ignite();

    Ref<ExplosionPic> explosionPic;
    Ref<FxSoundPlayer> sfxPlayer;
    bool isMoveMode = false;
    bool isPlayAni = false; // the picture of this play has lit
    bool isPlayFxSound = false;
    bool isStart = false; // a play runs
    int moveDir = 0;
    float picDir = -1;
    // The drift per frame. The transform holds the position itself, so that the blast goes with
    // whatever carries it.
    Vec3 nextPosVec;
    int lifeFrame = 60; // of this play, its delay included
    int nowLifeFrame = 0;
    int delayFrame = 0;
};

} // namespace lf
