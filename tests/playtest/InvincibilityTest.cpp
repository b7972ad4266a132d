#include "engine/data/Files.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace lf::playtest {
namespace {

// The fewest lives that the trace shows while the spider's web closes on a ship that does not move.
int FewestLivesUnderTheWeb(bool isInvincible)
{
    const TemporaryFolder folder;
    const Options options{.frames = 300,
                          .invincible = isInvincible,
                          .pattern = "SEPatternSpiderWeb",
                          .traceFile = folder.PathOf("trace")};
    EXPECT_THAT(Run(options).errors, testing::IsEmpty());
    int fewest = 99;
    std::ifstream trace(options.traceFile);
    for (std::string line; std::getline(trace, line);)
        fewest = std::min<int>(fewest, nlohmann::json::parse(line).at("lives"));
    return fewest;
}

TEST(InvincibilityTest, TheShipTakesNoHits)
{
    EXPECT_LT(FewestLivesUnderTheWeb(false), 4) << "the web must hit a ship that may be hit";
    EXPECT_EQ(FewestLivesUnderTheWeb(true), 4);
}

} // namespace
} // namespace lf::playtest
