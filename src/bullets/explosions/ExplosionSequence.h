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

    // Set once the last blast has gone off; cleared by a start.
    bool isEndExplosion = false;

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
    // The pieces of one arm of a cross.
    static std::span<const Piece> Arm(std::span<const Piece> pieces, int arm)
    {
        const std::size_t length = pieces.size() / 4;
        return pieces.subspan(static_cast<std::size_t>(arm) * length, length);
    }

    // Waits for that many frames in which the game is not paused, counting them as steps.
    Routine PlayedFrames(int frames);
    // Waits, paused or not, until the count of steps reaches `frame`.
    Routine CountTo(int frame);
    // The count of steps goes back to 0, and the sequence is over.
    void EndExplosion();

    // Steps done so far.
    int nowExplosionFrame = 0;
    // Where the sequence was started.
    Vec3 explosionPos;
};

} // namespace lf
