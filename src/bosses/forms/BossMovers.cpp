/*
 * Holds the boss paths as data: each StartMove hands its waypoints and pace, or a length in
 * frames, to the shared base, which fills the mover.
 */
#include "bosses/forms/BossMovers.h"

namespace lf {

void SEMoveSpiderLR::StartMove()
{
    // The pace is a share of the leg and falls by 0.0005 a frame: from 0.032 it is down to 0.022
    // after 20 frames.
    Fly({.speed = 0.032f, .upspeed = -0.0005f}, {{0, -0.87f, 30},
                                                 {3.47f, -0.87f, 20},
                                                 {-3.13f, -0.01f, 20},
                                                 {3.71f, 1.3f, 20},
                                                 {-3.54f, 2.97f, 20},
                                                 {3.43f, 4.43f, 20},
                                                 {0.06f, 5.29f, 20},
                                                 {-0.32f, 1.96f, 20}});
}

void SEMoveSpiderTop::StartMove()
{
    Fly({.speed = 0.05f, .upspeed = -0.0013f}, {{-2.92f, 2.82f, 10},
                                                {-0.48f, 4.17f, 10},
                                                {3.088f, 2.465f, 10},
                                                {-0.48f, 4.17f, 10},
                                                {0.24f, 1.04f, 10}});
}

void SEMoveSpiderUp::StartMove()
{
    // With no change of pace, a share of 0.01 a frame flies the one leg in 100 frames.
    Fly({.speed = 0.01f, .upspeed = 0}, {{-0.27f, 4.23f, 30}});
}

void SEMoveTopPos::StartMove()
{
    // A leg's time depends on its pace and not its length, so the second, only 0.01 long, holds
    // the form almost still.
    Fly({.speed = 0.032f, .upspeed = -0.0005f}, {{-0.13f, 3.56f}, {-0.13f, 3.55f}});
}

void SEMvoeTigerUpMove::StartMove()
{
    constexpr Waypoint top{0.06f, 5.29f}, left{-1.61f, 5.42f}, dip{-0.52f, 4.71f}, right{1.66f, 4.88f};
    constexpr Waypoint middle{0.16f, 1.9f};
    Fly({.speed = 0.032f, .upspeed = -0.0005f}, {top, left, dip, right, top, left, dip, right, top, middle});
}

void SEMoveTigerRandMove::StartMove()
{
    Wander(480);
}

} // namespace lf
