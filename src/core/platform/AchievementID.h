#pragma once

namespace lf {

// Plain enumerators, since back-ends take them as numbers.
namespace AchievementID {
enum : int {
    HellIsRoundTheCorner,
    DemonsOnEarth,
    TamingTheTiger,
    LimbByLimb,
    StringsOfDeath,
    HandsToHeaven,
    AllSouledOut,
    LostSouls,
    EatThis,
    RaisingHell,
    FearTheReaper,
    SheCanKill,
    DoubleDrop,
    SpeedDemon,
    BackToLimbo,
    YouThinkThatWasEasy,
    NothingNormalAboutIt,
    EasyRiders,
    BeenThroughHellTogether,
};
} // namespace AchievementID

} // namespace lf
