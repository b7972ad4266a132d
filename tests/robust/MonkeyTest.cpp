// The monkey let loose on every scene for a while: nothing it does may log an error. `scripts/monkey`
// runs the same over millions of frames and also looks for screens that cannot be left.

#include "playtest/Playtest.h"

#include <gtest/gtest.h>

namespace lf::playtest {
namespace {

struct Start {
    const char* name;
    const char* scene;
    int stage;
};

const Start kStarts[] = {
    {"Title", "title", 0},           {"Tutorial", "tutorial", 0},    {"FirstStage", "gameScene", 0},
    {"SecondStage", "gameScene", 1}, {"ThirdStage", "gameScene", 2}, {"FourthStage", "gameScene", 3},
    {"LastStage", "gameScene", 4},   {"BossRush", "bossRush", 0},    {"Result", "result", 0},
    {"Credits", "credits", 0},
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

class MonkeyTest : public testing::TestWithParam<Start> {};

TEST_P(MonkeyTest, LogsNoErrorWhateverItPresses)
{
    for (const std::uint64_t seed : {3u, 11u, 29u}) {
        const Report report = playtest::Run({.scene = GetParam().scene,
                                             .ints = {{"STAGENUM", GetParam().stage}},
                                             .seed = seed,
                                             .frames = 6000,
                                             .monkey = true});
        EXPECT_TRUE(report.errors.empty()) << "seed " << seed << ": " << report.errors.front();
        EXPECT_EQ(report.frames, 6000);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace lf::playtest
