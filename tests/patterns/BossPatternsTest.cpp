// What each boss pattern fires, frame by frame, alone on an empty field. The counts are worked out by hand
// from each attack's design; frame 0 is the first step after the start.

#include "bullets/BulletManager.h"
#include "patterns/snake/SEPantterSnakeSubPattern.h"
#include "patterns/snake/SEPatternSnakeAttack.h"
#include "patterns/snake/SEPatternSnakeCircle.h"
#include "patterns/snake/SEPatternSnakeCircleAwake.h"
#include "patterns/snake/SEPatternSnakeCross.h"
#include "patterns/snake/SEPatternSnakeDownUp.h"
#include "patterns/snake/SEPatternSnakeLeftRight.h"
#include "patterns/snake/SEPatternSnakeSubCircle.h"
#include "patterns/spider/SEPatternMAN.h"
#include "patterns/spider/SEPatternMaze.h"
#include "patterns/spider/SEPatternRandColor.h"
#include "patterns/spider/SEPatternSpiderFlower.h"
#include "patterns/spider/SEPatternSpiderLeg.h"
#include "patterns/spider/SEPatternSpiderUpDown.h"
#include "patterns/spider/SEPatternSpiderWeb.h"
#include "patterns/spider/SEPatternSuperMan.h"
#include "patterns/threeheads/SEPattern3HeadCircle.h"
#include "patterns/threeheads/SEPattern3HeadFlower.h"
#include "patterns/threeheads/SEPattern3HeadFlower2.h"
#include "patterns/threeheads/SEPattern3HeadLeftRight.h"
#include "patterns/threeheads/SEPattern3HeadRandBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopTarget.h"
#include "patterns/tiger/SEPatternTeeth.h"
#include "patterns/tiger/SEPatternTigerAwakeCircle.h"
#include "patterns/tiger/SEPatternTigerCircle.h"
#include "patterns/tiger/SEPatternTigerCircle2.h"
#include "patterns/tiger/SEPatternTigerLine.h"
#include "patterns/tiger/SEPatternTigerLine2.h"
#include "player/Hero.h"
#include "support/PlayTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace lf {
namespace {

using AddPattern = Ref<SEPatternBase> (*)(GameObject&);

template <class Pattern>
Ref<SEPatternBase> Add(GameObject& host)
{
    return host.AddComponent<Pattern>();
}

template <int index>
Ref<SEPatternBase> AddSatellite(GameObject& host)
{
    SEPantterSnakeSubPattern& pattern = host.AddComponent<SEPantterSnakeSubPattern>();
    pattern.SetIndex(index);
    return pattern;
}

struct PatternCase {
    const char* name;
    AddPattern add;
    int difficulty;
    // Bullets fired in the step of each listed frame; every frame not listed up to the last one is
    // checked only through the total.
    std::map<int, int> firedIn;
    // Bullets fired from frame 0 up to and including `lastFrame`.
    int lastFrame;
    int total;
};

void PrintTo(const PatternCase& pattern, std::ostream* out)
{
    *out << pattern.name << " on " << pattern.difficulty;
}

constexpr int kHard = 1;
constexpr int kExtreme = 2;
constexpr int kNormal = 0;

// An empty field, where one pattern fires alone.
class PatternRangeTest : public PlayTest {
protected:
    // The next frame runs the pattern's frame 0, on an object at (0, 3).
    Ref<SEPatternBase> Start(AddPattern add, int difficulty)
    {
        // The stages after the first build the pattern bullets, over the first frames of the scene.
        LoadEmptyField({{PrefKey::STAGENUM, 1}, {PrefKey::DIFFICULT, difficulty}});
        bullets = Find<BulletManager>("GameManager");
        RunUntil([&] { return bullets->PatternBullets().Count() == BulletManager::kPatternBulletCount; });
        const Ref<SEPatternBase> attack = add(NewObject("Attacker", {0, 3, 0}));
        RunFrames(); // the component starts and reads the difficulty
        attack->StartPattern();
        return attack;
    }

    // The bullets fired in each of the next `frames` frames.
    std::vector<int> FiredPerFrame(int frames)
    {
        std::vector<int> fired;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            fired.push_back(static_cast<int>(bullets->PatternBulletsFiredIn(Time::Frame()).size()));
        }
        return fired;
    }

    Ref<BulletManager> bullets;
};

class BossPatternTest : public PatternRangeTest, public testing::WithParamInterface<PatternCase> {};

TEST_P(BossPatternTest, FiresItsVolleysOnTheirFrames)
{
    const PatternCase& pattern = GetParam();
    Start(pattern.add, pattern.difficulty);
    const std::vector<int> fired = FiredPerFrame(pattern.lastFrame + 1);
    for (const auto& [frame, count] : pattern.firedIn)
        EXPECT_EQ(fired.at(frame), count) << "frame " << frame;
    EXPECT_EQ(std::accumulate(fired.begin(), fired.end(), 0), pattern.total);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bosses, BossPatternTest, testing::Values(
    // The three-headed boss, normal form. The tree is 12 x 10 x 8 bullets; both side heads ring every 120.
    PatternCase{"3HeadCircle", Add<SEPattern3HeadCircle>, kHard, {{0, 960 + 36}, {1, 0}, {119, 0}, {120, 36}}, 240, 960 + 3 * 36},
    PatternCase{"3HeadCircleEasy", Add<SEPattern3HeadCircle>, -1, {{0, 640}, {120, 0}}, 240, 640},
    // 40 petal volleys of 6 x 4 every 5 frames; arrow rings of 2 x 6 above frame 300 on multiples of 17.
    PatternCase{"3HeadFlower", Add<SEPattern3HeadFlower>, kHard, {{0, 24}, {195, 24}, {200, 0}, {289, 0}, {306, 12}}, 323, 40 * 24 + 2 * 12},
    PatternCase{"3HeadFlowerNormal", Add<SEPattern3HeadFlower>, kNormal, {{0, 24}, {306, 0}}, 340, 40 * 24},
    // Whips of 12 x 6 every 120; rings of 36 on frames 0 to 95 and 155 to 245; pairs of 2 x 10 from 357.
    PatternCase{"3HeadFlower2", Add<SEPattern3HeadFlower2>, kHard, {{0, 72 + 36}, {95, 36}, {100, 0}, {120, 72}, {150, 0}, {155, 36}, {245, 36}, {250, 0}, {340, 0}, {357, 20}, {360, 72}}, 360, 4 * 72 + 39 * 36 + 20},
    // The spider, normal form. Webs of 36 every 5, spinners of 1 + 3 every 3, ending at frame 180.
    PatternCase{"SpiderWeb", Add<SEPatternSpiderWeb>, kHard, {{0, 40}, {3, 4}, {5, 36}, {180, 40}, {181, 0}}, 240, 37 * 36 + 61 * 4},
    PatternCase{"SpiderWebEasy", Add<SEPatternSpiderWeb>, -1, {{0, 37}, {3, 1}}, 240, 37 * 36 + 61},
    // Spirals of 36 every 5 until frame 130, bursts of 600 at 160 and 200, then it ends.
    PatternCase{"SpiderFlower", Add<SEPatternSpiderFlower>, kHard, {{0, 36}, {125, 36}, {130, 0}, {160, 600}, {200, 600}, {240, 0}}, 300, 26 * 36 + 1200},
    PatternCase{"SpiderUpDown", Add<SEPatternSpiderUpDown>, kHard, {{0, 16}, {1, 0}, {5, 16}}, 99, 20 * 16},
    PatternCase{"SpiderUpDownEasy", Add<SEPatternSpiderUpDown>, -1, {{0, 8}, {5, 0}, {8, 8}}, 99, 13 * 8},
    // The tiger. Rings of 2 per spoke every 8, 3 spokes and 2 more every 60; then bursts of 15 + 15.
    PatternCase{"TigerAwakeCircle", Add<SEPatternTigerAwakeCircle>, kHard, {{0, 6}, {56, 6}, {64, 10}, {240, 18}, {248, 22}, {252, 30}, {264, 30}, {267, 0}, {270, 0}, {273, 30}}, 273, 8 * 6 + 8 * 10 + 7 * 14 + 8 * 18 + 22 + 6 * 30},
    // Empty rings until frame 64; then bursts of 15 + 15.
    PatternCase{"TigerCircle2", Add<SEPatternTigerCircle2>, kHard, {{0, 0}, {56, 0}, {64, 2}, {128, 4}, {184, 6}, {248, 8}, {252, 30}, {267, 0}}, 267, 8 * 2 + 7 * 4 + 8 * 6 + 8 + 5 * 30},
    // Volleys of 4 rings of 30 every 300; fans of 6 every 7.
    PatternCase{"TigerCircle", Add<SEPatternTigerCircle>, kHard, {{0, 126}, {7, 6}, {294, 6}, {300, 120}}, 300, 240 + 43 * 6},
    // Fans of 9, then 8 aimed from the 30th; side swords of 2 x 4 every 7.
    PatternCase{"TigerLine", Add<SEPatternTigerLine>, kHard, {{0, 17}, {5, 9}, {7, 8}, {35, 17}, {145, 9}, {150, 8}, {175, 8 + 8}}, 175, 30 * 9 + 6 * 8 + 26 * 8},
    PatternCase{"TigerLineEasy", Add<SEPatternTigerLine>, -1, {{0, 9}, {7, 0}}, 175, 30 * 9 + 6 * 8},
    // Silent for 61 steps; then small fans of 10 every 10, big volleys of 7 x 3 on 0, 10 and 20 of a hundred.
    PatternCase{"TigerLine2", Add<SEPatternTigerLine2>, kHard, {{60, 0}, {61, 31}, {71, 31}, {81, 31}, {91, 10}, {161, 31}}, 161, 11 * 10 + 4 * 21},
    // 12 volleys of 6 pairs every 3 frames, a cycle of 156; one random bullet every 3.
    PatternCase{"Teeth", Add<SEPatternTeeth>, kHard, {{0, 13}, {1, 0}, {33, 13}, {36, 1}, {153, 1}, {156, 13}}, 156, 13 * 12 + 53},
    PatternCase{"TeethEasy", Add<SEPatternTeeth>, -1, {{0, 10}, {36, 0}}, 156, 13 * 10},
    // The spider, awakened form. Legs of 8 every 12; bursts of 20 aimed bullets 3 apart, rests of 96 frames.
    PatternCase{"SpiderLeg", Add<SEPatternSpiderLeg>, kHard, {{0, 9}, {3, 1}, {57, 1}, {60, 8}, {150, 0}, {153, 1}}, 155, 13 * 8 + 21},
    // Zig-zag rings of 8 every 5; sword rings of 72 at frame 100 and 265 steps later.
    PatternCase{"SuperMan", Add<SEPatternSuperMan>, kHard, {{0, 8}, {100, 80}, {365, 80}, {366, 0}}, 370, 75 * 8 + 2 * 72},
    // Spirals of 4 every 4; from frame 151 sword fans of 12 every 5, doubled on multiples of 15.
    PatternCase{"Maze", Add<SEPatternMaze>, kHard, {{0, 4}, {150, 0}, {155, 12}, {160, 16}, {165, 24}, {180, 28}}, 180, 46 * 4 + 4 * 12 + 2 * 24},
    PatternCase{"RandColor", Add<SEPatternRandColor>, kHard, {{0, 3}, {1, 0}, {5, 3}}, 99, 20 * 3},
    PatternCase{"RandColorEasy", Add<SEPatternRandColor>, -1, {{0, 0}}, 99, 0},
    // Rings of 4 every 5, 6 from frame 180; twins from frame 305.
    PatternCase{"MAN", Add<SEPatternMAN>, kHard, {{0, 4}, {175, 4}, {180, 6}, {300, 6}, {305, 12}, {360, 16}}, 360, 36 * 4 + 25 * 6 + 11 * 12 + 16},
    // The three-headed boss, awakened form. 91 volleys of 13 every 2 frames.
    PatternCase{"3HeadStopBullet", Add<SEPattern3HeadStopBullet>, kHard, {{0, 13}, {1, 0}, {180, 13}, {182, 0}}, 200, 91 * 13},
    // 51 volleys of 15, 180 silent frames, 51 more.
    PatternCase{"3HeadStopTarget", Add<SEPattern3HeadStopTarget>, kHard, {{0, 15}, {50, 15}, {51, 0}, {230, 0}, {231, 15}, {281, 15}, {282, 0}}, 300, 102 * 15},
    // Side volleys of 2 x 5 every 5; aimed rings of 45 every 120.
    PatternCase{"3HeadLeftRight", Add<SEPattern3HeadLeftRight>, kHard, {{0, 55}, {1, 0}, {5, 10}, {120, 55}}, 120, 25 * 10 + 2 * 45},
    // Sprays of 12 every 3; each starts a stream of 7 swords 5 frames apart from the next frame on.
    PatternCase{"3HeadRandBullet", Add<SEPattern3HeadRandBullet>, kHard, {{0, 12}, {1, 1}, {2, 0}, {3, 12}, {4, 1}, {5, 0}, {6, 13}, {7, 1}}, 7, 3 * 12 + 4},
    // The snake, normal form. Red rings of 36 to frame 120, green of 30 to 240, arrows of 12 from 250;
    // from frame 362 crosses of 3 x 4 every 5.
    PatternCase{"SnakeCross", Add<SEPatternSnakeCross>, kHard, {{0, 36}, {120, 36}, {125, 30}, {240, 30}, {245, 0}, {250, 12}, {360, 12}, {362, 12}, {367, 12}, {370, 12}}, 370, 25 * 36 + 24 * 30 + 13 * 12 + 2 * 12},
    // Ring pairs of 2 x 20 at 200 to 600; then aimed fans of 2 x 10 every 60.
    PatternCase{"SnakeCircle", Add<SEPatternSnakeCircle>, kHard, {{0, 0}, {200, 40}, {600, 40}, {660, 20}, {1020, 20}}, 1080, 5 * 40 + 7 * 20},
    PatternCase{"SnakeSubCircle", Add<SEPatternSnakeSubCircle>, kHard, {}, 400, 0},
    PatternCase{"SnakeSubCircleExtreme", Add<SEPatternSnakeSubCircle>, kExtreme, {{200, 0}, {201, 36}, {261, 36}, {321, 36}, {381, 72}}, 400, 5 * 36},
    // The snake, awakened form. Waving rings of 9 every 5; aimed fans of 18 from frame 75, every 15.
    PatternCase{"SnakeAttack", Add<SEPatternSnakeAttack>, kHard, {{0, 9}, {60, 9}, {75, 27}, {90, 27}}, 90, 19 * 9 + 2 * 18},
    // 3 rising arrows and 4 head swords (2 shoulder swords from the 13th) every 5; rings of 24 every 120.
    PatternCase{"SnakeLeftRight", Add<SEPatternSnakeLeftRight>, kHard, {{0, 31}, {5, 7}, {60, 7}, {65, 5}, {120, 29}, {135, 5}, {140, 7}}, 140, 13 * 7 + 15 * 5 + 7 + 2 * 24},
    PatternCase{"SnakeLeftRightNormal", Add<SEPatternSnakeLeftRight>, kNormal, {{0, 7}, {120, 5}}, 140, 13 * 7 + 15 * 5 + 7},
    PatternCase{"SnakeDownUp", Add<SEPatternSnakeDownUp>, kHard, {{0, 10}, {1, 0}, {5, 10}}, 99, 20 * 10},
    // 7 arrows every 20, and two rings of 6, every 5.
    PatternCase{"SnakeDownUpExtreme", Add<SEPatternSnakeDownUp>, kExtreme, {{0, 19}, {5, 12}, {20, 19}}, 99, 20 * 12 + 5 * 7},
    // Rings of 18 every 5; after frame 120 it waits 60 steps.
    PatternCase{"SnakeCircleAwake", Add<SEPatternSnakeCircleAwake>, kHard, {{0, 18}, {120, 18}, {121, 0}, {180, 0}, {184, 0}, {185, 18}}, 185, 26 * 18},
    // The snake's satellites: five arrows every 7; a sword every 3; a ring routine; aimed pairs.
    PatternCase{"SatelliteArrows", AddSatellite<0>, kHard, {{0, 5}, {7, 5}, {8, 0}}, 69, 10 * 5},
    PatternCase{"SatelliteStream", AddSatellite<1>, kHard, {{0, 1}, {1, 0}, {3, 1}}, 59, 20},
    PatternCase{"SatelliteRings", AddSatellite<7>, kHard, {{0, 45}, {1, 0}, {50, 45}}, 50, 11 * 45},
    PatternCase{"SatellitePairs", AddSatellite<9>, kHard, {{0, 2}, {1, 0}, {4, 0}}, 4, 2},
    PatternCase{"SatelliteIdle", AddSatellite<11>, kHard, {}, 100, 0}
), [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });
// clang-format on

using Info = SEBullet::SEBulletInfo;

constexpr Info Seg(int pic, int dir, int speed, int frames = 0, float size = 0, float addSpeed = 0,
                   float addDir = 0)
{
    return {.moveType = BULLET_MOVE_TYPE_DIR,
            .dir = dir,
            .transFrame = frames,
            .picType = pic,
            .speed = speed,
            .size = size,
            .addSpeed = addSpeed,
            .addDir = addDir};
}

constexpr Info Aimed(int pic, int dir, int speed, int frames = 0, float size = 0, float addSpeed = 0)
{
    return {.moveType = BULLET_MOVE_TYPE_TARGET,
            .dir = dir,
            .transFrame = frames,
            .picType = pic,
            .speed = speed,
            .size = size,
            .addSpeed = addSpeed};
}

struct ShotCase {
    const char* name;
    AddPattern add;
    int difficulty;
    int frame;
    // Of the bullets fired in that frame, in firing order.
    int index;
    Vec2 from;
    // The segments from `firstSegment` on; later ones, and random ones, are not checked.
    int firstSegment;
    std::vector<Info> segments;
};

void PrintTo(const ShotCase& shot, std::ostream* out)
{
    *out << shot.name << ", bullet " << shot.index << " of frame " << shot.frame;
}

class BossPatternShotTest : public PatternRangeTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(BossPatternShotTest, FiresTheBulletAlongItsPath)
{
    const ShotCase& shot = GetParam();
    Start(shot.add, shot.difficulty);
    RunFrames(shot.frame + 1);
    const std::vector<const SEBullet*> fired = bullets->PatternBulletsFiredIn(Time::Frame());
    ASSERT_LT(shot.index, static_cast<int>(fired.size()));
    const SEBullet& bullet = *fired[shot.index];
    EXPECT_NEAR(bullet.FiredFrom().x, shot.from.x, 1e-4);
    EXPECT_NEAR(bullet.FiredFrom().y, shot.from.y, 1e-4);
    const std::span<const Info> segments = bullet.Segments();
    ASSERT_GE(segments.size(), shot.firstSegment + shot.segments.size());
    for (std::size_t i = 0; i < shot.segments.size(); ++i)
        EXPECT_EQ(segments[shot.firstSegment + i], shot.segments[i]) << "segment " << shot.firstSegment + i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bosses, BossPatternShotTest, testing::Values(
    // Branch 1, twig 0, leaf 1 of the tree: 30 and 45 degrees apart.
    ShotCase{"3HeadCircleTree", Add<SEPattern3HeadCircle>, kHard, 0, 81, {0, 3}, 0,
             {Seg(kRed, 30, 4, 80, 1.7f), Seg(kGreen, 0, 5, 70, 1.5f), Seg(kBlue, 45, 6, 80), Seg(kBlue, 45, 0, 30)}},
    // The second volley has turned a degree: petal B halts on -1.
    ShotCase{"3HeadFlowerHalt", Add<SEPattern3HeadFlower>, kHard, 5, 1, {0, 3}, 1, {Seg(kRed, -1, 0, 120)}},
    ShotCase{"3HeadFlower2Ring", Add<SEPattern3HeadFlower2>, kHard, 0, 72 + 1, {0, 3}, 0, {Seg(kArrow, 15, 17, 0, 0, 0, 1)}},
    ShotCase{"SpiderWebThread", Add<SEPatternSpiderWeb>, kHard, 0, 2, {0, 3}, 0, {Seg(kBlue, 0, 14, 35), Seg(kBlue, 60, 14)}},
    ShotCase{"SpiderWebInner", Add<SEPatternSpiderWeb>, kHard, 0, 36, {0, 4.4f}, 0, {Seg(kPurple, 180, 20, 180, 1.3f, 0, 4)}},
    ShotCase{"SpiderWebOuter", Add<SEPatternSpiderWeb>, kHard, 3, 1, {0, 5.8f}, 0, {Seg(kPurple, 0, 20, 177, 1.3f, 0, -2)}},
    ShotCase{"SpiderFlowerSpiral", Add<SEPatternSpiderFlower>, kHard, 0, 3, {0, 3}, 0, {Seg(kBlue, 20, 10, 0, 0, 0, -0.7f)}},
    ShotCase{"TigerAwakeCircle", Add<SEPatternTigerAwakeCircle>, kHard, 8, 2, {0, 3}, 0, {Seg(kSword, 130, 15, 0, 1.2f)}},
    // Eight empty rings have turned it by 80 degrees.
    ShotCase{"TigerCircle2", Add<SEPatternTigerCircle2>, kHard, 64, 1, {0, 3}, 0, {Seg(kRed, 260, 20, 0, 1.2f)}},
    ShotCase{"TigerCircleRing", Add<SEPatternTigerCircle>, kHard, 0, 0, {0, 3}, 0, {Seg(kSword, 0, 10, 20), Seg(kSword, 0, 0, 20)}},
    ShotCase{"TigerCircleFan", Add<SEPatternTigerCircle>, kHard, 0, 4 * 30 + 1, {0, 3}, 0, {Seg(kArrow, 213, 15, 0, 1.1f)}},
    ShotCase{"TigerLineRay", Add<SEPatternTigerLine>, kHard, 0, 8, {0, 3}, 0, {Seg(kRed, 170, 15, 0, 1.5f)}},
    ShotCase{"TigerLineAimed", Add<SEPatternTigerLine>, kHard, 150, 0, {0, 3}, 0, {Aimed(kRed, -80, 15, 0, 1.5f)}},
    ShotCase{"Teeth", Add<SEPatternTeeth>, kHard, 0, 1, {0, 3}, 0, {Seg(kRed, 10, 20, 50, 0, 0.01f, -1), Seg(kRed, 0, 0, 10)}},
    ShotCase{"SpiderLegLeft", Add<SEPatternSpiderLeg>, kHard, 0, 1, {-1, 2}, 0, {Seg(kSword, 180, 11, 40, 0.8f)}},
    ShotCase{"SpiderLegRight", Add<SEPatternSpiderLeg>, kHard, 0, 4, {1, 2}, 0, {Seg(kSword, 20, 11, 30, 0.8f), Seg(kSword, 80, 11)}},
    ShotCase{"SpiderLegAimed", Add<SEPatternSpiderLeg>, kHard, 0, 8, {0, 3}, 0, {Aimed(kRed, 0, 13, 10), Aimed(kRed, 0, 0, 20), Aimed(kRed, 0, 13)}},
    ShotCase{"SuperManStairs", Add<SEPatternSuperMan>, kHard, 0, 1, {0, 3}, 0, {Seg(kPurple, 45, 15, 15), Seg(kPurple, 135, 15, 15)}},
    ShotCase{"SuperManSwords", Add<SEPatternSuperMan>, kHard, 100, 8 + 1, {0, 3}, 0, {Seg(kSword, 5, 10, 30), Seg(kSword, 5, 1, 15)}},
    ShotCase{"MazeSpiral", Add<SEPatternMaze>, kHard, 0, 1, {0, 3}, 0, {Seg(kPurple, 90, 20, 45), Seg(kPurple, 180, 20, 45), Seg(kPurple, 270, 20, 41)}},
    ShotCase{"MazeSwords", Add<SEPatternMaze>, kHard, 155, 0, {0, 3}, 0, {Seg(kSword, 15, 15, 60)}},
    // Twelve turns of 2 degrees since frame 245, and the twin bends the other way.
    ShotCase{"MANTwin", Add<SEPatternMAN>, kHard, 305, 1, {0, 3}, 0, {Seg(kPurple, 24, 10, 80), Seg(kPurple, -66, 10)}},
    ShotCase{"3HeadLeftRightLeft", Add<SEPattern3HeadLeftRight>, kHard, 0, 0, {-1.1f, 4.2f}, 0, {Seg(kArrow, 80, 10, 80, 0, 0, 2), Seg(kArrow, 74, 1, 0, 0, 0.05f)}},
    ShotCase{"3HeadLeftRightRight", Add<SEPattern3HeadLeftRight>, kHard, 0, 1, {1.1f, 4.2f}, 0, {Seg(kArrow, 110, 10, 80, 0, 0, -2), Seg(kArrow, 116, 1, 0, 0, 0.05f)}},
    ShotCase{"SnakeCircleRight", Add<SEPatternSnakeCircle>, kHard, 300, 21, {3.5f, 3}, 0, {Seg(kRed, 18, 8, 0, 1.5f)}},
    ShotCase{"SnakeSubCircle", Add<SEPatternSnakeSubCircle>, kExtreme, 381, 36, {3, 6}, 0, {Seg(kRed, 0, 8, 0, 2)}},
    ShotCase{"SnakeAttack", Add<SEPatternSnakeAttack>, kHard, 0, 1, {0, 6}, 0, {Seg(kSword, 40, 13, 25, 0, 0, 3), Seg(kSword, 40, 13, 25, 0, 0, -3)}},
    ShotCase{"SnakeLeftRightHead", Add<SEPatternSnakeLeftRight>, kHard, 0, 5, {0, 8.5f}, 0, {Seg(kSword, 300, 15, 25, 0, 0, -3), Seg(kSword, 300, 15, 25, 0, 0, 3)}},
    ShotCase{"SnakeLeftRightShoulder", Add<SEPatternSnakeLeftRight>, kHard, 65, 4, {4.5f, 9}, 0, {Seg(kSword, 240, 15, 25, 0, 0, -3)}},
    ShotCase{"SnakeDownUp", Add<SEPatternSnakeDownUp>, kHard, 0, 1, {0, 8.5f}, 0, {Seg(kPurple, 36, 9, 220)}},
    ShotCase{"SnakeDownUpLeftRing", Add<SEPatternSnakeDownUp>, kExtreme, 5, 6, {-3, 8.5f}, 0, {Seg(kPurple, 2, 12, 200)}},
    ShotCase{"SnakeCircleAwakeGreen", Add<SEPatternSnakeCircleAwake>, kHard, 185, 0, {0, 6}, 0, {Seg(kGreen, 11, 13, 30, 0, 0, -2), Seg(kGreen, 11, 13, 30, 0, 0, 2)}},
    ShotCase{"SatelliteStream", AddSatellite<1>, kHard, 0, 0, {0, 3}, 0, {Seg(kSword, 80, 13, 20, 0.75f), Seg(kSword, 80, 5, 0, 0.75f)}},
    ShotCase{"SatelliteRing", AddSatellite<7>, kHard, 0, 1, {0, 3}, 0, {Seg(kRed, 8, 5, 0, 2.5f, 0.1f)}},
    ShotCase{"SatellitePair", AddSatellite<9>, kHard, 0, 1, {0, 3}, 0, {Aimed(kRed, 20, 5, 0, 2.5f, 0.1f)}}
), [](const testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });
// clang-format on

// Below hard only the first wait of a straddling satellite is long; every later one is 5 to 9 frames.
TEST_F(PatternRangeTest, SatellitePairsFollowEachOtherQuicklyAfterTheFirst)
{
    Start(AddSatellite<10>, kNormal);
    const std::vector<int> fired = FiredPerFrame(300);
    std::vector<int> pairFrames;
    for (int frame = 0; frame < static_cast<int>(fired.size()); ++frame) {
        if (fired[frame] != 0) {
            EXPECT_EQ(fired[frame], 2) << "frame " << frame;
            pairFrames.push_back(frame);
        }
    }
    ASSERT_GT(pairFrames.size(), 20u);
    EXPECT_EQ(pairFrames[0], 0);
    EXPECT_GE(pairFrames[1], 15);
    EXPECT_LE(pairFrames[1], 24);
    for (std::size_t i = 2; i < pairFrames.size(); ++i) {
        EXPECT_GE(pairFrames[i] - pairFrames[i - 1], 5) << "pair " << i;
        EXPECT_LE(pairFrames[i] - pairFrames[i - 1], 9) << "pair " << i;
    }
}

// The snake's ring pairs keep the count of the run before: one stopped at 437 (the step after the stop
// included) begins again from there, with the rings, and fires its first pair at 500.
TEST_F(PatternRangeTest, SnakeCircleGoesOnWithTheCountOfItsLastRun)
{
    const Ref<SEPatternBase> attack = Start(Add<SEPatternSnakeCircle>, kHard);
    RunFrames(436);
    attack->StopPattern();
    RunFrames(30);
    attack->StartPattern();
    const std::vector<int> fired = FiredPerFrame(100);
    const auto first = std::ranges::find_if(fired, [](int count) { return count > 0; });
    ASSERT_NE(first, fired.end());
    EXPECT_EQ(first - fired.begin(), 500 - 437);
    EXPECT_EQ(*first, 2 * 20);
}

// Below hard only the purple drops for which a draw from 0 to 99 comes out above 50 turn into swords.
TEST_F(PatternRangeTest, SnakeVenomComesBackForAboutHalfTheDropsBelowHard)
{
    for (const int difficulty : {kNormal, kHard}) {
        Start(Add<SEPatternSnakeDownUp>, difficulty);
        int drops = 0, swords = 0;
        for (int frame = 0; frame < 400; ++frame) {
            RunFrames();
            for (const SEBullet* bullet : bullets->PatternBulletsFiredIn(Time::Frame())) {
                ++drops;
                swords += bullet->Segments().size() == 3;
            }
        }
        EXPECT_EQ(drops, 400 / (difficulty == kHard ? 5 : 10) * 10);
        if (difficulty == kHard)
            EXPECT_EQ(swords, drops);
        else
            EXPECT_TRUE(swords > drops * 35 / 100 && swords < drops * 63 / 100) << swords << " of " << drops;
    }
}

struct StopCase {
    const char* name;
    AddPattern add;
    // Frames run before the stop.
    int framesBeforeStop;
    // Bullets fired in the one step that follows the stop.
    int lastStep;
};

void PrintTo(const StopCase& stop, std::ostream* out)
{
    *out << stop.name << " stopped after " << stop.framesBeforeStop << " frames";
}

class BossPatternStopTest : public PatternRangeTest, public testing::WithParamInterface<StopCase> {};

// Stopped just before the step that would set a second phase or a side weapon going, a pattern still
// fires that step, and then nothing more.
TEST_P(BossPatternStopTest, FiresOneMoreStepAndNothingAfter)
{
    const StopCase& stop = GetParam();
    const Ref<SEPatternBase> attack = Start(stop.add, kHard);
    RunFrames(stop.framesBeforeStop);
    attack->StopPattern();
    const std::vector<int> fired = FiredPerFrame(400);
    EXPECT_EQ(fired.front(), stop.lastStep);
    EXPECT_EQ(std::accumulate(fired.begin() + 1, fired.end(), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossPatternStopTest,
    testing::Values(
        // Frame 5: a volley of 16.
        StopCase{"SpiderUpDown", Add<SEPatternSpiderUpDown>, 5, 16},
        // Frame 50: the last volley of the first half, in the step that would begin the second.
        StopCase{"3HeadStopTarget", Add<SEPattern3HeadStopTarget>, 50, 15},
        // Frame 361: the step in which the first cross salvo would start.
        StopCase{"SnakeCross", Add<SEPatternSnakeCross>, 361, 0},
        // Frame 360: a ring of 9 and an aimed fan of 18, in the step that would change the side weapon.
        StopCase{"SnakeAttack", Add<SEPatternSnakeAttack>, 360, 9 + 18}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

struct ClearanceCase {
    int difficulty;
    float firstClearance;
    float secondClearance;
};

void PrintTo(const ClearanceCase& strew, std::ostream* out)
{
    *out << "difficulty " << strew.difficulty;
}

class StrewnBulletsTest : public PatternRangeTest, public testing::WithParamInterface<ClearanceCase> {};

// The strewn bullets spare the hero's row and column, the first half more widely on easy, and lie on the
// field. Of some hundreds of points, the closest comes within a tenth of the edge of the spared band.
TEST_P(StrewnBulletsTest, SpareTheHerosRowAndColumn)
{
    const ClearanceCase& strew = GetParam();
    Start(Add<SEPattern3HeadStopTarget>, strew.difficulty);
    const Ref<Hero> hero = Find<Hero>("Hero");
    std::vector<float> nearest; // of each half
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        const Vec3 spared = hero->transform.Position(); // it may have been hit and be flying in again
        const std::vector<const SEBullet*> fired = bullets->PatternBulletsFiredIn(Time::Frame());
        if (fired.empty())
            continue;
        // The halves lie 180 silent frames apart.
        if (nearest.empty() || (frame > 100 && nearest.size() == 1))
            nearest.push_back(100);
        for (const SEBullet* bullet : fired) {
            const Vec3 at = bullet->FiredFrom();
            EXPECT_GE(at.x, EnvValue::BULLET_END_POS_LEFT);
            EXPECT_LE(at.x, EnvValue::BULLET_END_POS_RIGHT);
            EXPECT_GE(at.y, EnvValue::BULLET_END_POS_DOWN);
            EXPECT_LE(at.y, EnvValue::BULLET_END_POS_UP);
            nearest.back() = std::min({nearest.back(), std::abs(at.x - spared.x), std::abs(at.y - spared.y)});
        }
    }
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_GT(nearest[0], strew.firstClearance);
    EXPECT_LT(nearest[0], strew.firstClearance + 0.1f);
    EXPECT_GT(nearest[1], strew.secondClearance);
    EXPECT_LT(nearest[1], strew.secondClearance + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Bosses, StrewnBulletsTest,
                         testing::Values(ClearanceCase{-1, 1.2f, 1}, ClearanceCase{kNormal, 1, 1},
                                         ClearanceCase{kHard, 0.5f, 0.5f},
                                         ClearanceCase{kExtreme, 0.3f, 0.3f}));

struct RestartCase {
    const char* name;
    AddPattern add;
    // Steps of the first run; then the form stops it, and it takes its one last step.
    int firstRun;
    // Bullets fired in the listed steps of the second run, its first step being 0.
    std::map<int, int> firedIn;
    int lastStep;
    int total;
    // The direction of one segment of the first bullet of `directionStep`, where it tells a kept count.
    int directionStep = -1;
    int segment = 0;
    int direction = 0;
};

void PrintTo(const RestartCase& restart, std::ostream* out)
{
    *out << restart.name << " restarted after " << restart.firstRun << " steps";
}

class BossPatternRestartTest : public PatternRangeTest, public testing::WithParamInterface<RestartCase> {};

// A form that comes back to an attack starts it again. Some attacks go on from the counts of the last run.
TEST_P(BossPatternRestartTest, SecondRunGoesOnFromWhatTheFirstKept)
{
    const RestartCase& restart = GetParam();
    const Ref<SEPatternBase> attack = Start(restart.add, kHard);
    RunFrames(restart.firstRun);
    attack->StopPattern();
    RunFrames();
    attack->StartPattern();
    std::vector<int> fired;
    for (int step = 0; step <= restart.lastStep; ++step) {
        RunFrames();
        const std::vector<const SEBullet*> bullets = this->bullets->PatternBulletsFiredIn(Time::Frame());
        fired.push_back(static_cast<int>(bullets.size()));
        if (step == restart.directionStep) {
            ASSERT_FALSE(bullets.empty());
            ASSERT_GT(bullets.front()->Segments().size(), static_cast<std::size_t>(restart.segment));
            EXPECT_EQ(bullets.front()->Segments()[restart.segment].dir, restart.direction);
        }
    }
    for (const auto& [step, count] : restart.firedIn)
        EXPECT_EQ(fired.at(step), count) << "step " << step;
    EXPECT_EQ(std::accumulate(fired.begin(), fired.end(), 0), restart.total);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bosses, BossPatternRestartTest, testing::Values(
    // Ten aimed bullets, and the step after the stop an eleventh with a volley of legs on a frame wound back
    // to 0: the new run begins at frame 1, its legs at frame 12, and nine more bullets end the burst.
    RestartCase{"SpiderLeg", Add<SEPatternSpiderLeg>, 30, {{0, 0}, {2, 1}, {11, 9}, {26, 1}, {29, 0}}, 29, 9 + 2 * 8},
    // Four of the twelve volleys of a bite are spent: eight remain, and the next bite waits for frame 142.
    RestartCase{"Teeth", Add<SEPatternTeeth>, 10, {{0, 13}, {21, 13}, {24, 1}, {143, 0}, {144, 13}}, 144, 9 * 12 + 49},
    // 33 fans into the cycle: aimed fans up to the 81st, then straight ones again.
    RestartCase{"TigerLine", Add<SEPatternTigerLine>, 160, {{0, 8 + 8}, {240, 8}, {245, 9 + 8}}, 245, 49 * 8 + 9 + 36 * 8},
    // The fan's offset starts again from 0, but 31 fans in, it swings back down.
    RestartCase{"TigerCircle", Add<SEPatternTigerCircle>, 211, {{0, 120 + 6}, {7, 6}}, 7, 120 + 2 * 6, 7, 0, 178},
    // The arms keep the turn of four degrees that the rocking had given them.
    RestartCase{"SuperMan", Add<SEPatternSuperMan>, 131, {{0, 8}, {5, 8}}, 5, 16, 0, 0, 4},
    // Six arms turned by four degrees, and two more at once.
    RestartCase{"MAN", Add<SEPatternMAN>, 250, {{0, 8}, {5, 8}}, 5, 16, 0, 0, 4},
    // The sweep takes up from 18 degrees, bending the left head's first arrow to 80 - 24.
    RestartCase{"3HeadLeftRight", Add<SEPattern3HeadLeftRight>, 11, {{0, 10 + 45}, {5, 10}}, 5, 65, 0, 1, 56}
), [](const testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace lf
