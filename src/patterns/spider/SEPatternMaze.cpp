/*
 * Lays walls by sending bullets down the same four winding paths every four frames, so that each
 * path fills up. The swords join after frame 150, and as StartPattern rewinds the count, each run
 * has that respite.
 */
#include "patterns/spider/SEPatternMaze.h"

#include <array>

namespace lf {
namespace {

// Legs of equal length come in pairs and then shrink by 4, which winds the square inwards. The
// table must be at least as long as the largest legCount, 14.
constexpr std::array kLegFrames{45, 45, 41, 41, 37, 37, 33, 33, 29, 29, 25, 25, 21, 17};

} // namespace

void SEPatternMaze::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternMaze::ProcessPattern()
{
    const int transBulletFrame = ByDifficulty({.easy = 10, .normal = 10, .hard = 5, .extreme = 5});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(4)) {
            for (const int dir : Spokes(4))
                FireWall(dir);
        }
        if (m_nowFrame > 150 && Every(transBulletFrame))
            FireSwords();
        ++m_nowFrame;
    }
}

// The last leg runs on out of the field, so the number of legs decides where the walls cut across it.
void SEPatternMaze::FireWall(int dir)
{
    const int legCount = ByDifficulty({.easy = 11, .normal = 13, .hard = 13, .extreme = 14});
    std::array<Segment, kLegFrames.size()> legs;
    // Each leg turns a quarter further. On easy the eleventh leg is the last, with i = 10, so it
    // leaves at dir + 180; with 13 legs the last leaves at dir.
    for (int i = 0; i < legCount; ++i)
        legs[i] = {
            .pic = kPurple, .dir = dir + 90 * (i % 4), .speed = m_bulletSpeed, .frames = kLegFrames[i]};
    Fire(std::span(legs).first(legCount));
}

void SEPatternMaze::FireSwords()
{
    // Swords doubled in one direction look like one for 60 frames, then part as each draws its own
    // direction and gathers speed from rest.
    const int swordsPerWay = Every(15) ? 2 : 1;
    for (const int dir : Fan(12, 15, 15)) {
        for (int i = 0; i < swordsPerWay; ++i) {
            Fire({{.pic = kSword, .dir = dir, .speed = 15, .frames = 60},
                  {.pic = kSword, .dir = Random::Between(0, 359), .speed = 0, .addSpeed = 0.02f}});
        }
    }
}

} // namespace lf
