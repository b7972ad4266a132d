/*
 * Drives a chain of reusable blasts by a step count. StartExplosion resets the count and launches
 * the derived class's ProcessExplosion, which waits with PlayedFrames or CountTo, fires pieces
 * with Detonate or DetonateCross and closes with EndExplosion. The pieces have to be made before
 * the first of them is fired.
 */
#include "bullets/explosions/ExplosionSequence.h"

#include "bullets/explosions/Explosion.h"

namespace lf {

void ExplosionSequence::StartExplosion(Vec3 pos)
{
    StopAllRoutines();
    isEndExplosion = false;
    nowExplosionFrame = 0;
    explosionPos = pos;
    transform.SetPosition(pos);
    StartRoutine(ProcessExplosion());
}

ExplosionSequence::Piece ExplosionSequence::MakePiece() const
{
    return Instantiate<Explosion>(explosionEff, transform.Position());
}

void ExplosionSequence::MakePieces(std::span<Piece> pieces) const
{
    for (Piece& piece : pieces)
        piece = MakePiece();
}

void ExplosionSequence::Detonate(Piece piece, const Blast& blast, Vec2 offset, int delay) const
{
    // A piece keeps the drift and size of its last use, so both are set again each time.
    piece->SetMove(blast.driftDir, blast.driftSpeed);
    piece->SetSize(blast.size);
    piece->StartExplosion(transform.Position() + Vec3(offset, 0), delay, true);
}

void ExplosionSequence::DetonateCross(std::span<const Piece> pieces, const Cross& cross) const
{
    constexpr std::array kDiagonals{Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)};

    const int armLength = static_cast<int>(pieces.size() / kDiagonals.size());
    for (int arm = 0; arm < std::ssize(kDiagonals); ++arm) {
        float reach = 0;
        for (int k = 0; k < armLength; ++k) {
            // The gaps widen outwards: with a space of 0.3, six pieces sit at 0, 0.3, 0.9, 1.8, 3
            // and 4.5 on both axes.
            reach += static_cast<float>(k) * cross.space;
            Detonate(pieces[arm * armLength + k], {.size = cross.size, .driftSpeed = 0.03f},
                     kDiagonals[arm] * reach, k * cross.delaySteps[arm]);
        }
    }
}

Routine ExplosionSequence::PlayedFrames(int frames)
{
    while (frames > 0) {
        co_await NextFrame();
        if (!isPause) {
            --frames;
            ++nowExplosionFrame;
        }
    }
}

Routine ExplosionSequence::CountTo(int frame)
{
    // The target is absolute: after CountTo(1), CountTo(121) waits 120 frames, and a target
    // already reached does not wait at all.
    for (; nowExplosionFrame < frame; ++nowExplosionFrame)
        co_await NextFrame();
}

void ExplosionSequence::EndExplosion()
{
    nowExplosionFrame = 0;
    isEndExplosion = true;
}

} // namespace lf
