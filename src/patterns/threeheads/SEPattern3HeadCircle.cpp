/*
 * Fires one huge burst of five-leg shots at the start and, from hard on, shells that break up in
 * the air. Nothing is spawned at a split: each shot exists from the beginning with its own list of
 * legs, and shots with the same leg fly as one until their headings part.
 */
#include "patterns/threeheads/SEPattern3HeadCircle.h"

#include "patterns/threeheads/Heads.h"

namespace lf {

void SEPattern3HeadCircle::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPattern3HeadCircle::ProcessPattern()
{
    const int circleShotFrmae = 120;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        // True once per start, as the count only grows from here. A pause at the start delays the
        // tree but does not lose it, because the count waits too.
        if (m_nowFrame == 0)
            FireTree();
        if (IsHardOrExtreme() && Every(circleShotFrmae))
            FireShells();
        ++m_nowFrame;
    }
}

void SEPattern3HeadCircle::FireTree()
{
    const int firstCount = ByDifficulty({.easy = 8, .normal = 10, .hard = 12, .extreme = 16});
    const int secondCount = 10;
    const int thirdCount = 8;
    // Each leaf is a bullet of its own, all fired in one frame: 8 x 10 x 8 = 640 on easy, 16 x 10
    // x 8 = 1280 on extreme.
    for (const int bough : Spokes(firstCount)) {
        for (const int twig : Spokes(secondCount)) {
            for (const int leaf : Spokes(thirdCount))
                FireLeaf(bough, twig, leaf);
        }
    }
}

void SEPattern3HeadCircle::FireLeaf(int boughDir, int twigDir, int leafDir)
{
    // An odd draw sends the leaf down, within 30 degrees of 270; an even one sends it up, within
    // 30 of 90.
    const bool falls = Random::Between(0, 99) % 2 == 1;
    const int driftDir = falls ? Random::Between(240, 299) : Random::Between(60, 119);
    const int driftSpeed = Random::Between(3, 7);
    // The leaves stop after 80 + 70 + 80 = 230 frames and drift from frame 260.
    Fire({{.pic = kRed, .dir = boughDir, .speed = 4, .frames = 80, .size = 1.7f},
          {.pic = kGreen, .dir = twigDir, .speed = 5, .frames = 70, .size = 1.5f},
          {.pic = kBlue, .dir = leafDir, .speed = 6, .frames = 80},
          {.pic = kBlue, .dir = leafDir, .speed = 0, .frames = 30},
          {.pic = kPurple, .dir = driftDir, .speed = driftSpeed}});
}

void SEPattern3HeadCircle::FireShells()
{
    // One fuse for the whole salvo, so the shells burst together.
    const int fuse = Random::Between(60, 99);
    FireShell(kLeftHead, 130, fuse);
    FireShell(kRightHead, 50, fuse);
    if (IsExtreme()) {
        FireShell(kLeftHead, 110, fuse);
        FireShell(kRightHead, 70, fuse);
    }
}

void SEPattern3HeadCircle::FireShell(Vec2 head, int dir, int fuse)
{
    const int circleShootCount = 18;
    // A shell is 18 shots stacked on one path, which part 20 degrees from each other when the fuse
    // runs out.
    for (const int burstDir : Spokes(circleShootCount)) {
        FireFrom(Position() + head, {{.pic = kRed, .dir = dir, .speed = 5, .frames = fuse, .size = 1.4f},
                                     {.pic = kRed, .dir = burstDir, .speed = 11}});
    }
}

} // namespace lf
