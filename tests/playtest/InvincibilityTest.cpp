#include "support/TracedRun.h"

#include <gmock/gmock.h>

namespace lf::playtest {
namespace {

// The fewest lives that the trace shows while the spider's web closes on a ship that does not move.
int FewestLivesUnderTheWeb(bool isInvincible)
{
    const TracedRun run =
        RunTraced({.frames = 300, .invincible = isInvincible, .pattern = "SEPatternSpiderWeb"});
    EXPECT_THAT(run.report.errors, testing::IsEmpty());
    int fewest = 99;
    for (const nlohmann::json& frame : run.frames)
        fewest = std::min<int>(fewest, frame.at("lives"));
    return fewest;
}

TEST(InvincibilityTest, TheShipTakesNoHits)
{
    EXPECT_LT(FewestLivesUnderTheWeb(false), 4) << "the web must hit a ship that may be hit";
    EXPECT_EQ(FewestLivesUnderTheWeb(true), 4);
}

} // namespace
} // namespace lf::playtest
