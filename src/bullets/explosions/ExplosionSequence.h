#pragma once

#include "core/Pausable.h"

#include <array>
#include <span>

namespace lf {

class Explosion;

// A death made of many `Explosion`s, which it makes when it starts and then reuses. They are objects of
// their own, so they burn on if the sequence is destroyed.
class ExplosionSequence : public Pausable {
public:
    Template explosionEff;

    // The first step comes in the next frame. A running sequence starts over.
    void StartExplosion(Vec3 pos);

protected:
    using Piece = Ref<Explosion>;

    struct Blast {
        float size;
        int driftDir = 90;
        float driftSpeed = 0.05f;
    };

    // Four diagonal arms, each a quarter of the pieces: right-up, right-down, left-up, left-down.
    struct Cross {
        float size;
        float space;                   // each gap is this much wider than the one before
        std::array<int, 4> delaySteps; // frames from piece to piece, for each arm
    };

    virtual Routine ProcessExplosion() = 0;

    Piece MakePiece() const;
    void MakePieces(std::span<Piece> pieces) const;

    void Detonate(Piece piece, const Blast& blast, Vec2 offset = {}, int delay = 0) const;
    void DetonateCross(std::span<const Piece> pieces, const Cross& cross) const;
    // Waits for that many frames in which the game is not paused.
    Routine PlayedFrames(int frames) const;
};

} // namespace lf
