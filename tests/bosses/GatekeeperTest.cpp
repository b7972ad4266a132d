#include "bosses/BossTest.h"
#include "bosses/MagicCircle.h"
#include "bosses/gatekeeper/BossStage1Body.h"
#include "bosses/gatekeeper/BossStage1Head.h"
#include "bosses/gatekeeper/stage1BossNormal.h"
#include "support/Magnification.h"

namespace lf {
namespace {

using Attack = stage1BossNormal::Attack;

class GatekeeperTest : public BossTest {
protected:
    static Ref<stage1BossNormal> FirstForm() { return FindOfType<stage1BossNormal>(); }
    static Ref<BossStage1Body> Body() { return FindOfType<BossStage1Body>(); }
    static Ref<BossStage1Head> Head() { return FindOfType<BossStage1Head>(); }

    // The size of the next volley.
    int NextVolley()
    {
        for (int frame = 0; frame < 1000; ++frame) {
            if (const int count = CountFired(1))
                return count;
        }
        return 0;
    }

    void RunToAttack(Attack attack)
    {
        RunUntil([=] { return FirstForm()->CurrentAttack() == attack; });
    }

    // Ends in the frame in which the giant has risen.
    void RaiseGiant()
    {
        EmptyGauge();
        RunUntil([] { return Body() && IsHittable(*Body()); });
    }
};

// How many screen pixels the most magnified texel of the head covers in this frame's picture.
float HeadTexelOnScreen()
{
    std::set<const Texture*> pages;
    AddRenderings(FindPicture("bosses/gatekeeper/head/face"), pages);
    return MostPixelsPerTexel(pages);
}

// The freed head swings up to the viewer and fills the screen; it must stay as sharp there as it is in
// the fight, without being drawn from far more texels than it covers while it fights.
TEST_F(GatekeeperTest, TheHeadIsDrawnFromPicturesAsFineAsItIsSeen)
{
    StartFight(kGatekeeper);
    RaiseGiant();
    const float fighting = HeadTexelOnScreen();
    EXPECT_GT(fighting, 0.5f);
    EXPECT_LT(fighting, 1.25f);

    EmptyGauge();
    float mostOnTheWay = 0;
    RunUntil(
        [&] {
            mostOnTheWay = std::max(mostOnTheWay, HeadTexelOnScreen());
            return Head() && Head()->transform.Position().z < -8;
        },
        800);
    const float close = HeadTexelOnScreen();
    EXPECT_GT(close, 0.5f);
    EXPECT_LT(close, 1.25f);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        mostOnTheWay = std::max(mostOnTheWay, HeadTexelOnScreen());
    }
    EXPECT_LT(mostOnTheWay, 1.25f) << "as it swings up and after";
}

// Where the flash's light is drawn in this frame's picture; empty when it is not.
std::vector<Vec2> FlashLight()
{
    const Texture* light = FindPicture("effects/flash/rays/long")->texture;
    ScenePainter painter;
    const DrawList& list = painter.Paint(1);
    std::vector<Vec2> corners;
    for (const DrawList::Batch& batch : list.batches) {
        for (int i = 0; batch.texture == light && i < batch.vertexCount; ++i)
            corners.push_back(list.vertices[batch.firstVertex + i].position);
    }
    return corners;
}

// The white-out of the change of form lasts seconds; the light on it must keep moving meanwhile, so
// that the screen never looks stopped.
TEST_F(GatekeeperTest, TheChangeOfFormFlashKeepsMoving)
{
    StartFight(kGatekeeper);
    RunFrames(100);
    EmptyGauge();
    const Renderer& sheet = *Find("flash")->GetComponent<Renderer>();
    RunUntil([&] { return sheet.material.color.a >= 1; }, 300);
    const std::vector<Vec2> first = FlashLight();
    ASSERT_FALSE(first.empty());
    RunFrames(40);
    ASSERT_GE(sheet.material.color.a, 1) << "still white";
    const std::vector<Vec2> later = FlashLight();
    ASSERT_EQ(later.size(), first.size());
    EXPECT_NE(later, first);

    RunUntil([&] { return !sheet.IsEnabled(); }, 300);
    EXPECT_TRUE(FlashLight().empty());
}

TEST_F(GatekeeperTest, EntersUnhittableAndNeverRepeatsAnAttack)
{
    StartFight(kGatekeeper);
    const Ref<stage1BossNormal> boss = FirstForm();
    EXPECT_FALSE(IsHittable(*boss));
    RunToAttack(Attack::Target);
    EXPECT_TRUE(IsHittable(*boss));
    EXPECT_EQ(boss->transform.Position().z, 0);

    const auto framesToChange = [&] {
        const Attack before = boss->CurrentAttack();
        return RunUntil([&] { return boss->CurrentAttack() != before; });
    };
    EXPECT_LT(framesToChange(), 362);
    for (int i = 0; i < 8; ++i) {
        const Attack attack = boss->CurrentAttack();
        EXPECT_EQ(framesToChange(), attack == Attack::Target ? 302 : attack == Attack::Spray ? 502 : 402);
    }
}

TEST_F(GatekeeperTest, BothFormsFallAndTheStageEnds)
{
    StartFight(kGatekeeper);
    RunFrames(100);
    EmptyGauge();
    RunFrames();
    ExpectTimeline({
        {"close-up", 187, [] { return Find("Main Camera")->transform.Position().z > -10; }},
        {"giant", 302, [] { return Body() && Head(); }},
        {"gauge", 302, [&] { return gauge->GetBossHp() == 42000; }},
    });
    EXPECT_EQ(CountFired(15), 0) << "it is still rising";
    EXPECT_FALSE(FirstForm());
    EXPECT_FALSE(IsHittable(*Body()) || IsHittable(*Head()));
    EXPECT_GT(CountFired(300), 0);
    EXPECT_TRUE(IsHittable(*Body()) && IsHittable(*Head()));
    EXPECT_EQ(Find("Main Camera")->transform.Position(), Vec3(0, 1, -10));

    EmptyGauge();
    RunFrames();
    EXPECT_FALSE(IsHittable(*Body()) || IsHittable(*Head()));
    ExpectTimeline({{"body gone", 278, [] { return !Body(); }}});
    ExpectTimeline({
        {"score", 241, ScoreIsSaved()},
        {"stage end", 401, [&] { return IsStageEnding(); }},
    });
    EXPECT_FALSE(Head());
    RunUntil([] { return ActiveSceneName() == "result"; }, 200);
}

TEST_F(GatekeeperTest, PauseHoldsItsChangeOfFormAndItsEnd)
{
    const auto pauseLong = [&] {
        Pause();
        EXPECT_EQ(CountFired(600), 0);
        Resume();
    };
    StartFight(kGatekeeper);
    RunFrames(100);
    EmptyGauge();
    pauseLong();
    RunFrames(151); // the flash is half up
    pauseLong();
    ExpectTimeline({{"giant", 152, [] { return bool(Body()); }}});
    pauseLong();
    EXPECT_GT(CountFired(300), 0);

    EmptyGauge();
    RunFrames(10);
    pauseLong(); // the explosion runs out meanwhile
    ExpectTimeline({
        {"body gone", 1, [] { return !Body(); }},
        {"stage end", 402, [&] { return IsStageEnding(); }},
    });
}

// The giant's fan starts closed, opens once during its first spray and never closes again.
TEST_F(GatekeeperTest, GiantsFanStaysOpenFromItsSecondSprayOn)
{
    StartFight(kGatekeeper, 1);
    RaiseGiant();
    const auto nextFan = [&] {
        std::vector<int> dirs;
        RunUntil([&] {
            for (const BulletBase* bullet : bullets->FirstStageBulletsFiredIn(Time::Frame())) {
                if (bullet->Stages().size() == 1 && bullet->Stages()[0].picType == BULLET_BASE_PIC_ARROW)
                    dirs.push_back((bullet->Stages()[0].dir + 360) % 360);
            }
            return !dirs.empty();
        });
        std::ranges::sort(dirs);
        return dirs;
    };
    // Eight pairs, 9 degrees apart, the inner pair 10 degrees either side of straight up; opened by 81.
    const auto fan = [](int opening) {
        std::vector<int> dirs;
        for (int k = 0; k < 8; ++k) {
            dirs.push_back((100 + 9 * k + opening) % 360);
            dirs.push_back((80 - 9 * k - opening + 360) % 360);
        }
        std::ranges::sort(dirs);
        return dirs;
    };
    EXPECT_EQ(nextFan(), fan(0));
    RunFrames(600);
    EXPECT_EQ(nextFan(), fan(81));
}

struct Volleys {
    int difficulty;
    int aimed, flower, rainIn150Frames;
    int wallsFirstWave, wallsAfterAFullCycle;
    // How far the giant's six streams swing either way.
    int streamSwing;
};

class GatekeeperVolleyTest : public GatekeeperTest, public testing::WithParamInterface<Volleys> {};

TEST_P(GatekeeperVolleyTest, FirstFormFiresByDifficulty)
{
    StartFight(kGatekeeper, GetParam().difficulty);
    EXPECT_EQ(NextVolley(), GetParam().aimed);
    RunToAttack(Attack::Flower);
    EXPECT_EQ(NextVolley(), GetParam().flower);

    RunToAttack(Attack::Spray);
    EXPECT_EQ(NextVolley(), GetParam().aimed);
    EXPECT_EQ(NextVolley(), 18);
    EXPECT_EQ(CountFired(200), 40 * 18) << "no rain before it is back at the top";
    RunFrames(40);
    EXPECT_EQ(CountFired(150), 30 * 18 + GetParam().rainIn150Frames);
}

TEST_P(GatekeeperVolleyTest, GiantsWallsCarryTheirCountIntoTheNextCycle)
{
    StartFight(kGatekeeper, GetParam().difficulty);
    RaiseGiant();
    const auto countSwords = [&](int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            for (const BulletBase* bullet : bullets->FirstStageBulletsFiredIn(Time::Frame()))
                count += bullet->Stages().size() == 3;
        }
        return count;
    };
    EXPECT_EQ(countSwords(600), 0);
    EXPECT_EQ(countSwords(180), GetParam().wallsFirstWave);
    EXPECT_TRUE(Body()->m_magicCircle->gameObject.IsActive());
    RunFrames(1800 - 180);
    EXPECT_FALSE(Body()->m_magicCircle->gameObject.IsActive());
    EXPECT_EQ(countSwords(180), GetParam().wallsAfterAFullCycle);
}

// The streams turn 3 degrees a volley, and turn back only once they are past 6, 10, 20 or 40.
TEST_P(GatekeeperVolleyTest, GiantsStreamsSwingJustPastTheirBound)
{
    StartFight(kGatekeeper, GetParam().difficulty);
    RaiseGiant();
    const auto wrap = [](int dir) { return (dir % 360 + 360) % 360; };
    const auto isVolleyAt = [&](const std::vector<int>& dirs, int swing) {
        std::vector<int> expected;
        for (int j = 0; j < 6; ++j)
            expected.push_back(wrap(60 * j + swing));
        std::ranges::sort(expected);
        return dirs == expected;
    };
    // Its first volley, straight along the six spokes, comes in the frame in which it has risen.
    int swing = 0, low = 0, high = 0, volleys = 1;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        std::vector<int> dirs;
        for (const BulletBase* bullet : bullets->FirstStageBulletsFiredIn(Time::Frame())) {
            if (bullet->Stages().size() == 1 && bullet->Stages()[0].speed == 0.1f)
                dirs.push_back(wrap(bullet->Stages()[0].dir));
        }
        if (dirs.empty())
            continue;
        std::ranges::sort(dirs);
        ++volleys;
        const bool isDown = isVolleyAt(dirs, swing - 3);
        ASSERT_TRUE(isDown || isVolleyAt(dirs, swing + 3)) << "volley " << volleys;
        swing += isDown ? -3 : 3;
        low = std::min(low, swing);
        high = std::max(high, swing);
    }
    EXPECT_EQ(volleys, 121);
    EXPECT_EQ(low, -GetParam().streamSwing);
    EXPECT_EQ(high, GetParam().streamSwing);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GatekeeperVolleyTest,
                         testing::Values(Volleys{-1, 5, 80, 3, 3 * 24, 0, 12},
                                         Volleys{0, 5, 80, 5, 5 * 32, 0, 15},
                                         Volleys{1, 10, 160, 15, 10 * 40, 4 * 40, 24},
                                         Volleys{2, 30, 320, 150, 10 * 40, 4 * 40, 45}));

struct HeadShots {
    int difficulty;
    // In each volley.
    int up, down;
    bool isCirclingWhileTheBodyBuildsWalls;
};

class GatekeeperHeadTest : public GatekeeperTest, public testing::WithParamInterface<HeadShots> {};

// The head's single shots are the only bullets of a single stage at 0.03 while the body streams and
// builds its walls.
TEST_P(GatekeeperHeadTest, DropsItsSingleShotsByDifficulty)
{
    const HeadShots& head = GetParam();
    StartFight(kGatekeeper, head.difficulty);
    RaiseGiant();
    const auto watchVolleys = [&](int frames) {
        int volleys = 0;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            int up = 0, down = 0;
            for (const BulletBase* bullet : bullets->FirstStageBulletsFiredIn(Time::Frame())) {
                const auto stages = bullet->Stages();
                if (stages.size() != 1 || stages[0].speed != 0.03f)
                    continue;
                const int dir = stages[0].dir;
                if (dir == 90) {
                    ++up;
                    continue;
                }
                ++down;
                // Straight down, and on extreme up to 5 degrees off.
                EXPECT_GE(dir, head.difficulty == 2 ? 265 : 270);
                EXPECT_LE(dir, head.difficulty == 2 ? 274 : 270);
            }
            if (up + down > 0) {
                ++volleys;
                EXPECT_EQ(up, head.up) << "frame " << i;
                EXPECT_EQ(down, head.down) << "frame " << i;
            }
        }
        return volleys;
    };
    // It joins in at frame 120 of the body's stream, and shoots at most 29 frames apart.
    const int whileStreaming = watchVolleys(600);
    if (head.up + head.down == 0)
        EXPECT_EQ(whileStreaming, 0);
    else
        EXPECT_GE(whileStreaming, 480 / 29);
    EXPECT_EQ(watchVolleys(600) > 0, head.isCirclingWhileTheBodyBuildsWalls);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GatekeeperHeadTest,
                         testing::Values(HeadShots{-1, 0, 0, false}, HeadShots{0, 0, 1, false},
                                         HeadShots{1, 1, 1, false}, HeadShots{2, 1, 4, true}));

} // namespace

} // namespace lf
