// The bosses of stages 2 to 5: their entries, the change of form and their deaths.

#include "bosses/BossTest.h"
#include "bosses/MagicCircle.h"
#include "bosses/forms/AwakenedForm.h"
#include "bosses/forms/NormalForm.h"
#include "bullets/explosions/BossNormalExplosion.h"
#include "bullets/explosions/WakeBossExplosion.h"
#include "patterns/snake/SEPatternSnakeCross.h"
#include "patterns/snake/SEPatternSnakeSubCircle.h"
#include "patterns/snake/SnakeSubObject.h"
#include "patterns/spider/SEPatternMAN.h"
#include "patterns/spider/SEPatternSpiderLeg.h"
#include "patterns/threeheads/SEPattern3HeadCircle.h"
#include "patterns/threeheads/SEPattern3HeadFlower.h"
#include "patterns/threeheads/SEPattern3HeadFlower2.h"
#include "patterns/threeheads/SEPattern3HeadRandBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopBullet.h"
#include "patterns/tiger/SEPatternTeeth.h"
#include "patterns/tiger/SEPatternTigerAwakeCircle.h"
#include "patterns/tiger/SEPatternTigerLine.h"
#include "patterns/tiger/SEPatternTigerLine2.h"
#include "stage/enemies/EnemyMoverNew.h"

#include <glm/geometric.hpp>

namespace lf {
namespace {

class BossFormsTest : public BossTest {
protected:
    static Ref<SEBossBase> Form() { return FindOfType<SEBossBase>(); }
    static std::size_t Bursts() { return FindAllOfType<BossNormalExplosion>().size(); }
    static std::size_t SnakeParts() { return FindAllOfType<SnakeSubObject>().size(); }

    // A waypoint mover that is not told it carries a boss returns the boss to a pool at the end of its path.
    static void ExpectMoversKeepTheForm()
    {
        for (const EnemyMoverNew* mover : Form()->gameObject.GetComponentsInChildren<EnemyMoverNew>())
            EXPECT_TRUE(mover->isBoss) << Form()->gameObject.name;
    }

    template <class Pattern>
    static bool IsChosen()
    {
        return dynamic_cast<Pattern*>(Form()->CurrentAttack().Get()) != nullptr;
    }

    template <class Pattern>
    static bool IsFiring()
    {
        return Form()->GetComponent<Pattern>()->isStart;
    }

    // Ends in the frame in which the awakened form chooses its first entry.
    void StartAwakenedFight(int stage)
    {
        StartFight(stage);
        EmptyGauge();
        RunUntil([] { return FindOfType<AwakenedForm>() && Form()->CurrentAttack(); });
    }

    template <class Heralded, class Plain>
    void ExpectCircleAfterPlainAttack(Stage stage, bool staysOpen)
    {
        const auto circleIsOpen = [] { return Form()->m_magicCircle->gameObject.IsActive(); };
        StartAwakenedFight(stage);
        RunUntil(IsFiring<Heralded>);
        EXPECT_TRUE(circleIsOpen());
        RunUntil(IsChosen<Plain>);
        RunFrames(100); // longer than a closing takes
        EXPECT_TRUE(IsFiring<Plain>());
        EXPECT_EQ(circleIsOpen(), staysOpen);
    }
};

TEST_F(BossFormsTest, TigerFliesItsPathThenPausesAFrameAndHeraldsItsNextAttack)
{
    StartFight(kTiger);
    RunFrames();
    ASSERT_TRUE(IsFiring<SEPatternTigerLine2>());
    RunUntil([] { return !Form()->CurrentAttack(); });
    EXPECT_EQ(Form()->transform.Position(), Vec3(0.16f, 1.9f, 0));

    ExpectTimeline({
        {"choice", 1, IsChosen<SEPatternTigerAwakeCircle>},
        {"attack", 102, IsFiring<SEPatternTigerAwakeCircle>},
        {"circle", 102, [] { return Form()->m_magicCircle->gameObject.IsActive(); }},
        {"stop frame", 403, [] { return !Form()->CurrentAttack(); }},
        {"next entry", 404, IsFiring<SEPatternTigerLine2>},
    });
    ExpectMoversKeepTheForm();
}

TEST_F(BossFormsTest, ThreeHeadedBossCutsOnlyItsMarkedEntriesInHalf)
{
    StartFight(kThreeHeaded);
    RunFrames(100);
    Pause();
    RunFrames(500);
    Resume();
    ExpectTimeline({
        {"second entry", 201, IsChosen<SEPattern3HeadFlower2>},
        {"its attack", 262, IsFiring<SEPattern3HeadFlower2>},
        {"third entry", 864, IsFiring<SEPattern3HeadFlower>},
    });
    ExpectTimeline({{"first entry again", 349, IsFiring<SEPattern3HeadCircle>}});
}

// It slides down 0.3 a second from the frame in which it is brought on, pause or no pause, and stops
// exactly on y 0.
TEST_F(BossFormsTest, SnakeSlidesDownThroughAPauseAndStopsOnItsMark)
{
    StartWarning(kSnake);
    RunFrames(427);
    const Ref<SEBossBase> snake = Form();
    const float start = snake->transform.Position().y;
    ASSERT_GT(start, 0.3f);
    Pause();
    RunFrames(60);
    EXPECT_NEAR(snake->transform.Position().y, start - 0.3f, 1e-4f);
    Resume();
    RunUntil([&] { return snake->transform.Position().y <= 0; }, 3000);
    EXPECT_EQ(snake->transform.Position().y, 0);
    RunFrames(100);
    EXPECT_EQ(snake->transform.Position().y, 0);
}

TEST_F(BossFormsTest, SnakeBringsNewPartsWithEachEntry)
{
    StartFight(kSnake);
    EXPECT_EQ(Form()->transform.Position().y, 0);
    ExpectTimeline({
        {"two parts", 1, [] { return SnakeParts() == 2; }},
        {"second entry", 1002, IsChosen<SEPatternSnakeCross>},
        {"its attack", 1123, IsFiring<SEPatternSnakeCross>},
    });
    EXPECT_EQ(SnakeParts(), 0u);
    ExpectTimeline({{"six parts", 801, [] { return SnakeParts() == 6; }}});

    RunFrames(200);
    EmptyGauge();
    RunUntil([] { return FindOfType<AwakenedForm>().Get(); });
    EXPECT_EQ(SnakeParts(), 0u);
}

TEST_F(BossFormsTest, AwakenedSpiderFinishesItsEntryBeforeItsLastStand)
{
    StartAwakenedFight(kSpider);
    RunFrames(kFillFrames);
    gauge->SetBossHpGauge(34200); // to exactly 40 %
    RunFrames(10);
    EXPECT_TRUE(IsFiring<SEPatternSpiderLeg>());
    RunUntil([] { return !Form()->CurrentAttack(); });
    ExpectTimeline({{"last stand", 62, IsFiring<SEPatternMAN>}});
    RunFrames(1500);
    EXPECT_TRUE(IsFiring<SEPatternMAN>());
}

TEST_F(BossFormsTest, AwakenedFormKilledBetweenTwoEntriesStartsNoAttack)
{
    StartAwakenedFight(kThreeHeaded);
    RunUntil([] { return !Form()->CurrentAttack(); });
    EmptyGauge();
    RunFrames(200);
    EXPECT_FALSE(Form()->CurrentAttack());
}

// An entry cut short on a clear screen is followed by a frame with no attack, which the test must pass by.
TEST_F(BossFormsTest, ClearScreenTestWaitsOutTheStopFrame)
{
    StartAwakenedFight(kThreeHeaded);
    Form()->AddPattern(1, 0, 2, false); // a short `SEPattern3HeadStopBullet` after the last entry
    RunUntil(IsChosen<SEPattern3HeadRandBullet>);
    RunUntil(IsChosen<SEPattern3HeadStopBullet>);
    RunFrames(3);
    EXPECT_TRUE(IsChosen<SEPattern3HeadStopBullet>()); // the list has begun again
    EXPECT_TRUE(IsFiring<SEPattern3HeadStopBullet>());
}

// Most forms close their magic circle for an attack that had no herald; the awakened three-headed boss
// leaves it open until its next heralded attack.
TEST_F(BossFormsTest, OnlyTheAwakenedThreeHeadedBossKeepsItsCircleOpenForAPlainAttack)
{
    ExpectCircleAfterPlainAttack<SEPatternTigerLine, SEPatternTeeth>(kTiger, false);
    ExpectCircleAfterPlainAttack<SEPattern3HeadRandBullet, SEPattern3HeadStopBullet>(kThreeHeaded, true);
}

struct BossCase {
    Stage stage;
    float awakenedHp;
    int framesToStageEnd;
};

class HandOverTest : public BossFormsTest, public testing::WithParamInterface<BossCase> {};

TEST_P(HandOverTest, BothFormsFallAndTheStageEnds)
{
    const BossCase& boss = GetParam();
    StartFight(boss.stage);
    RunFrames(150);
    ExpectMoversKeepTheForm();
    EmptyGauge();
    RunFrames();
    const Ref<SEBossBase> normal = Form();
    const Vec3 deathPlace = normal->transform.Position();
    RunFrames();
    EXPECT_EQ(Bursts(), 1u);
    ExpectTimeline({
        {"second burst", 22, [] { return Bursts() == 2; }},
        {"third burst", 43, [] { return Bursts() == 3; }},
        {"gone", 224, [&] { return !normal; }},
        {"awakened", 225, [] { return bool(FindOfType<AwakenedForm>()); }},
    });
    // The dead form may finish its last frame of flight after the manager has marked the spot.
    EXPECT_LT(glm::distance(Form()->transform.Position(), deathPlace), 0.05f);
    EXPECT_EQ(bullets->FlyingEnemyBulletCount(), 0);

    // The snake waits for its flash to come and go, the others for a count.
    ExpectTimeline({
        {"gauge", 121, [&] { return gauge->GetBossHp() == boss.awakenedHp; }},
        {"first entry", boss.stage == kSnake ? 324 : 243, [] { return bool(Form()->CurrentAttack()); }},
    });
    EXPECT_EQ(Find("Main Camera")->transform.Position(), Vec3(0, 1, -10));
    EXPECT_GT(CountFired(200), 0);
    ExpectMoversKeepTheForm();

    hero->control->pauseShooting(false);
    EmptyGauge();
    RunFrames();
    EXPECT_TRUE(hero->control->shootPaused);
    ExpectTimeline({
        {"score", 241, ScoreIsSaved()},
        {"gone", boss.stage == kSnake ? 277 : 278, [] { return !Form(); }},
        {"stage end", boss.framesToStageEnd, [&] { return IsStageEnding(); }},
    });
    if (boss.stage == kSnake) {
        EXPECT_FALSE(gauge->gameObject.IsActive());
        ExpectTimeline({{"credits", 450, [] { return ActiveSceneName() == "credits"; }}});
        EXPECT_EQ(Stored(PrefKey::GAMEOVER), 1);
    } else {
        RunUntil([] { return ActiveSceneName() == "result"; }, 200);
    }
}

TEST_P(HandOverTest, SurvivesAPauseAtEveryWorstMoment)
{
    constexpr int kLongPause = 400; // outlasts a burst's component and the form's last three seconds
    StartFight(GetParam().stage);
    RunFrames(150);
    EmptyGauge();

    // Between two bursts.
    RunFrames(10);
    Pause();
    RunFrames(kLongPause);
    EXPECT_EQ(Bursts(), 0u);
    Resume();
    RunUntil([] { return Bursts() == 2; }, 50);

    // While the dead form is waiting to go.
    RunFrames(10);
    Pause();
    RunFrames(kLongPause);
    EXPECT_FALSE(Form());
    Resume();
    RunFrames();
    ASSERT_TRUE(FindOfType<AwakenedForm>());

    // Right after the awakening: the gauge fills under the menu, but nothing is fired.
    Pause();
    EXPECT_EQ(CountFired(kLongPause), 0);
    EXPECT_EQ(gauge->GetBossHp(), GetParam().awakenedHp);
    Resume();
    EXPECT_GT(CountFired(400), 0);

    // In the frame of the last hit: the explosion waits, the manager does not.
    EmptyGauge();
    Pause();
    RunFrames(50);
    EXPECT_FALSE(FindOfType<WakeBossExplosion>());
    Resume();
    RunFrames(5);
    EXPECT_EQ(CountFired(100), 0);

    // During the explosion.
    Pause();
    ExpectTimeline({{"stage end", GetParam().framesToStageEnd + 1 - 155, [&] { return IsStageEnding(); }}});
    EXPECT_FALSE(Form());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

INSTANTIATE_TEST_SUITE_P(Bosses, HandOverTest,
                         testing::Values(BossCase{kTiger, 42000, 501}, BossCase{kSpider, 57000, 501},
                                         BossCase{kThreeHeaded, 57000, 401}, BossCase{kSnake, 67000, 401}));

} // namespace

} // namespace lf
