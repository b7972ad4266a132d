/*
 * Plays the older versions of two bosses in their own scenes, or in a bare field, and checks the
 * frames in which they fire, change pattern, die or log. A test opens its scene, waits for the
 * boss to reach a known state, then steps frame by frame and reads the bullets fired in the
 * current frame. Exact frame counts matter here, so a wait that ends one frame later shifts
 * whatever is counted after it.
 */
#include "bosses/legacy/LegacyBossStage.h"
#include "bosses/legacy/Stage2BossNormal.h"
#include "bosses/legacy/stage1BossArm.h"
#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "core/tween/DirectionUtil.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace lf {
namespace {

class LegacyBossTest : public PlayTest {
protected:
    void Open(std::string_view scene)
    {
        ConnectPad();
        world.LoadSceneNow(scene);
        RunFrames(1);
        Find("Hero")->GetComponent<Target2D>()->EnableCollision(false);
        bullets = Find<BulletManager>("GameManager");
    }

    // Covers the current frame alone, so a test that counts bullets has to call it after each
    // single frame; RunFrames(5) followed by one call would miss four frames.
    std::vector<const BulletBase*> FiredNow() const
    {
        return bullets->FirstStageBulletsFiredIn(Time::Frame());
    }

    Ref<BulletManager> bullets;
};

TEST_F(LegacyBossTest, TheOlderSpiderWeavesSpraysAndRingsInTurnButNeverThrowsItsLegs)
{
    Open("legacySpider");
    const Ref<Stage2BossNormal> spider = Find<Stage2BossNormal>("Stage2Boss");
    RunUntil([&] { return spider->isStart; }, 1000);

    int frames = 1; // its first step came with the start, and fired nothing
    int fired = 0;
    bool isAllWeb = true;
    while (spider->PatternState() == Stage2BossNormal::PATTERN_CROSS_WEB) {
        RunFrames(1);
        ++frames;
        for (const BulletBase* bullet : FiredNow()) {
            ++fired;
            isAllWeb &= bullet->Stages().front().picType == BULLET_BASE_PIC_ARROW;
        }
    }
    EXPECT_EQ(frames, 240);
    // 240 / 5 gives 48 volleys of 15 * 3 = 45 bullets, 2160 in all.
    EXPECT_EQ(fired, 240 / 5 * 15 * 3) << "15 threads and their two branches, every fifth frame";
    EXPECT_TRUE(isAllWeb) << "the legs would fire other bullets";

    RunUntil([&] { return spider->PatternState() == Stage2BossNormal::PATTERN_RING; }, 1000);
    std::vector<std::size_t> rings;
    // The condition also does the collecting. It notes the volley before it looks at the state, so
    // a ring fired in the very frame of the change still counts.
    RunUntil([&] {
        if (const std::size_t count = FiredNow().size(); count > 0)
            rings.push_back(count);
        return spider->PatternState() == Stage2BossNormal::PATTERN_CROSS_WEB;
    });
    EXPECT_EQ(rings, (std::vector<std::size_t>{540, 540}));
}

TEST_F(LegacyBossTest, TheOlderSpiderBlowsUpThreeTimesAndGoes)
{
    Open("legacySpider");
    const Ref<Stage2BossNormal> spider = Find<Stage2BossNormal>("Stage2Boss");
    RunUntil([&] { return spider->isStart; }, 1000);
    spider->DeadBoss();
    // The second call must neither restart the death nor hasten it: the spider still goes after 1
    // + 21 + 21 + 180 = 223 frames, give or take 2.
    spider->DeadBoss();
    RunFrames(1);
    EXPECT_EQ(bullets->FlyingEnemyBulletCount(), 0);
    const int gone = RunUntil([&] { return !spider; }, 400);
    EXPECT_NEAR(gone, 1 + 21 + 21 + 3 * 60, 2);
}

TEST_F(LegacyBossTest, TheAwakenedSpiderThrowsItsLegsAndSaysSoOnceItsLoopBegins)
{
    Open("legacySpiderAwake");
    const Ref<Stage2BossAwake> spider = Find<Stage2BossAwake>("Stage2BossAwake");
    RunUntil([&] { return spider->PatternChangeFrame() == 100; });
    std::size_t legs = 0;
    // Five frames in a row hold exactly one volley of a five-frame rhythm, wherever in the rhythm
    // they begin.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        legs += FiredNow().size();
    }
    EXPECT_EQ(legs, 8u) << "four claws a side, every fifth frame";
    EXPECT_FALSE(WasLogged("PROCESS MOVE"));
    RunUntil([&] { return spider->PatternState() == 1; });
    RunFrames(1);
    EXPECT_TRUE(WasLogged("PROCESS MOVE"));
}

TEST_F(LegacyBossTest, OutsideTheFirstStageTheOlderSpiderHasNothingToFire)
{
    LoadEmptyField({{PrefKey::STAGENUM, 1}});
    GameObject& object = NewObject("Stage2BossAwake", {0, 3, 0});
    object.AddComponent<DirectionUtil>();
    const Ref<Stage2BossAwake> spider = object.AddComponent<Stage2BossAwake>();
    RunUntil([&] { return spider->PatternState() == 1; });
    RunFrames(60);
    const auto& ring = Find<BulletManager>("GameManager")->FirstStageBullets();
    EXPECT_EQ(std::ranges::count_if(ring, &Missile2D::active), 0) << "and it fires blanks without a word";
}

TEST_F(LegacyBossTest, TheGatekeepersHandsWaitForTheFirstSecondOfTheClock)
{
    world.LoadSceneNow("legacyGatekeeper");
    RunFrames(1);
    const Ref<stage1BossArm> hand = Find("Boss1Trans")->FindChild<stage1BossArm>("bossArm/hand");
    const Vec3 resting = hand->transform.LocalPosition();
    // The clock is compared with a little slack, so that rounding in its sum cannot make the wait
    // end a frame late and hide the first attack.
    RunUntil([] { return Time::Now() >= 1 - Time::kTolerance; });
    EXPECT_EQ(hand->AttackCount(), 0);
    EXPECT_EQ(hand->transform.LocalPosition(), resting);
    RunFrames(1);
    EXPECT_EQ(hand->AttackCount(), 1);
    EXPECT_NE(hand->transform.LocalPosition(), resting);
}

} // namespace
} // namespace lf
