#include "playtest/Playtest.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

// The scenes that no menu leads to must still run on their own.
class DevSceneTest : public testing::TestWithParam<const char*> {};

TEST_P(DevSceneTest, RunsAThousandFramesWithoutAnError)
{
    const playtest::Report report = playtest::Run({.scene = GetParam(), .frames = 1000});
    EXPECT_EQ(report.frames, 1000);
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.scenes, std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Legacy, DevSceneTest,
                         testing::Values("legacyGatekeeper", "legacySpider", "legacySpiderAwake",
                                         "legacyTiger", "legacyTitle", "nameEntry"));

} // namespace
} // namespace lf
