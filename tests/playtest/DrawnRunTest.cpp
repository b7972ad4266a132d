#include "playtest/Playtest.h"

#include <gmock/gmock.h>

namespace lf::playtest {
namespace {

// From the start of the first stage to its first volleys, played by the autopilot.
std::uint64_t DigestOf(std::uint64_t seed, bool draw)
{
    const Report report =
        playtest::Run({.scene = "gameScene", .seed = seed, .frames = 1300, .autopilot = true, .draw = draw});
    EXPECT_THAT(report.errors, testing::IsEmpty());
    EXPECT_GT(report.peak.enemyBullets, 0) << "the run ended before the enemies fired";
    return report.digest;
}

TEST(DrawnRunTest, OneSeedAndOneInputGiveOneDigestDrawnOrNot)
{
    const std::uint64_t undrawn = DigestOf(1, false);
    EXPECT_EQ(DigestOf(1, false), undrawn);
    EXPECT_EQ(DigestOf(1, true), undrawn);
    EXPECT_NE(DigestOf(2, false), undrawn);
}

} // namespace
} // namespace lf::playtest
