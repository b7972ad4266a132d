// The paths of the boss forms: where each ends, and how many frames it takes.

#include "bosses/forms/BossMovers.h"
#include "core/Pausable.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

using AddMover = Ref<SEMoveBase> (*)(GameObject&);

template <class Mover>
Ref<SEMoveBase> Add(GameObject& form)
{
    return form.AddComponent<Mover>();
}

struct PathCase {
    const char* name;
    AddMover add;
    Vec2 end;
    // From the frame of `StartMove` to the first in which the path is done.
    int frames;
};

void PrintTo(const PathCase& path, std::ostream* out)
{
    *out << path.name;
}

class BossMoverTest : public EngineTest, public testing::WithParamInterface<PathCase> {};

// A leg at 0.032 slowing by 0.0005 takes 58 frames, one at 0.05 slowing by 0.0013 takes 71, and one at
// 0.01 takes 101 (a hundred steps of 0.01 in single precision fall just short). Two frames lie between one
// leg's wait and the next leg, and two more between the start and the first leg.
TEST_P(BossMoverTest, FliesItsPathAndReportsItsEnd)
{
    const PathCase& path = GetParam();
    GameObject& form = NewObject("Form", {0.5f, 2, 0});
    const Ref<SEMoveBase> mover = path.add(form);
    RunFrames();
    EXPECT_TRUE(mover->IsMoveEnd()) << "before its first start";
    mover->StartMove();
    EXPECT_FALSE(mover->IsMoveEnd());
    const int frames = RunUntil([&] { return mover->IsMoveEnd(); }, 2000);
    EXPECT_EQ(frames, path.frames);
    EXPECT_NEAR(form.transform.Position().x, path.end.x, 1e-4f);
    EXPECT_NEAR(form.transform.Position().y, path.end.y, 1e-4f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, BossMoverTest, testing::Values(
    PathCase{"SpiderLR", Add<SEMoveSpiderLR>, {-0.32f, 1.96f}, 2 + 8 * 58 + 30 + 7 * 20 + 7 * 2},
    PathCase{"SpiderTop", Add<SEMoveSpiderTop>, {0.24f, 1.04f}, 2 + 5 * 71 + 5 * 10 + 4 * 2},
    PathCase{"SpiderUp", Add<SEMoveSpiderUp>, {-0.27f, 4.23f}, 2 + 101 + 30},
    PathCase{"TopPos", Add<SEMoveTopPos>, {-0.13f, 3.55f}, 2 + 2 * 58 + 2},
    PathCase{"TigerUpMove", Add<SEMvoeTigerUpMove>, {0.16f, 1.9f}, 2 + 10 * 58 + 9 * 2}
), [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });
// clang-format on

// Each hop goes to within 0.3 of where it begins; the pacing ends once its 480 frames are counted.
TEST_F(BossMoverTest, TheTigerPacesForEightSecondsAndThenStands)
{
    const Vec3 place{0.5f, 2, 0};
    GameObject& form = NewObject("Form", place);
    const Ref<SEMoveBase> mover = form.AddComponent<SEMoveTigerRandMove>();
    RunFrames();
    mover->StartMove();
    float farthest = 0;
    const int frames = RunUntil(
        [&] {
            const Vec3 offset = form.transform.Position() - place;
            farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y)});
            return mover->IsMoveEnd();
        },
        1000);
    EXPECT_GE(frames, 480);
    EXPECT_LT(frames, 480 + 60);
    EXPECT_GT(farthest, 0.05f);
    const Vec3 there = form.transform.Position();
    RunFrames(100);
    EXPECT_EQ(form.transform.Position(), there);
}

TEST_F(BossMoverTest, APauseHoldsTheFormOnItsPath)
{
    GameObject& form = NewObject("Form", {0.5f, 2, 0});
    const Ref<SEMoveBase> mover = form.AddComponent<SEMoveTopPos>();
    RunFrames();
    mover->StartMove();
    RunFrames(20);
    const Vec3 there = form.transform.Position();
    Broadcast(Message::OnPauseGame);
    RunFrames(200);
    EXPECT_EQ(form.transform.Position(), there);
    EXPECT_FALSE(mover->IsMoveEnd());
    Broadcast(Message::OnResumeGame);
    EXPECT_EQ(RunUntil([&] { return mover->IsMoveEnd(); }), 2 + 2 * 58 + 2 - 20);
}

TEST_F(BossMoverTest, AStoppedPathNeverMovesAgain)
{
    GameObject& form = NewObject("Form", {0.5f, 2, 0});
    const Ref<SEMoveBase> mover = form.AddComponent<SEMvoeTigerUpMove>();
    RunFrames();
    mover->StartMove();
    RunFrames(10);
    mover->StopMove();
    RunFrames();
    const Vec3 there = form.transform.Position();
    mover->StartMove();
    RunFrames(100);
    EXPECT_EQ(form.transform.Position(), there);
}

} // namespace
} // namespace lf
