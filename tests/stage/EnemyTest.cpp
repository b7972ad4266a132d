/*
 * Checks how enemies move, take damage, die and leave play, by stepping frames by hand and reading
 * positions, hit points and counts. The mover tests work on plain objects: they queue legs, run
 * frames and look at the transform. The enemy tests first load a quiet field, because hits and
 * deaths also reach the bullet, soul and boss gauge objects found there. Frame counts are exact: a
 * leg queued before a run first shows movement on the third frame.
 */
#include "bosses/BossHP.h"
#include "bullets/BulletManager.h"
#include "core/tween/DirectionUtil.h"
#include "engine/graphics/Renderer.h"
#include "patterns/stage1/Stage1Shot.h"
#include "scenes/stage/EnemyTemplates.h"
#include "scoring/ScoreSoulManager.h"
#include "stage/StageTest.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/legacy/EnemyMovePattern.h"
#include "stage/legacy/EnemyMover.h"
#include "stage/legacy/EnemyPic.h"
#include "stage/waves/SEEnemyMove.h"

#include <set>

namespace lf {
namespace {

class MoverTest : public EngineTest {
protected:
    float X() const { return mover.transform.Position().x; }

    EnemyMovePattern& mover = NewObject("Flyer").AddComponent<EnemyMovePattern>();
};

TEST_F(MoverTest, FliesALegInEqualStepsThenWaits)
{
    // A step of 0.25 on a 4-unit leg is 1 unit a frame. x is still 0 after the second frame, so
    // the loop starts at 0 and reaches 4 on the sixth.
    mover.AddMovePos(4, 0, 0.25f, 2, 0);
    RunFrames();
    for (const float x : {0, 1, 2, 3, 4}) {
        RunFrames();
        EXPECT_FLOAT_EQ(X(), x);
    }
    EXPECT_EQ(RunUntil([&] { return mover.IsMoveEnd(); }), 3);
}

TEST_F(MoverTest, ABrakingLegStillArrives)
{
    // Losing 0.005 a frame, a step of 0.02 would be spent after 0.02 + 0.015 + 0.01 + 0.005 = 0.05
    // of the leg. It must not run down to nothing, or the end is never reached.
    mover.AddMove(100, 50, 0.02f, 0, -0.005f);
    RunUntil([&] { return mover.IsMoveEnd(); }, 300);
    EXPECT_NEAR(X(), 4.74f, 1e-5);
    EXPECT_NEAR(mover.transform.Position().y, 0.93f, 1e-5);
}

TEST_F(MoverTest, TheLegAfterADriftIsFlownAtDoubleSpeed)
{
    mover.AddRandMove(10);
    mover.AddMovePos(100, 0, 0.01f, 0, 0);
    RunFrames(20);
    const float before = X();
    RunFrames();
    // The leg alone would give 100 * 0.01 = 1 unit a frame. It starts where the random drift
    // ended, so its length is not exactly 100, hence the tolerance.
    EXPECT_NEAR(X() - before, 2, 0.01);
}

TEST_F(MoverTest, AFinalDriftEndsWhereItIs)
{
    mover.AddRandMove(20);
    RunFrames(21);
    const float last = X();
    RunFrames(5);
    EXPECT_TRUE(mover.Waypoints().empty());
    EXPECT_NE(last, 0);
    EXPECT_EQ(X(), last);
}

TEST_F(MoverTest, PauseHoldsItAndAStopIsForGood)
{
    mover.AddMovePos(8, 0, 0.125f, 0, 0);
    RunFrames(4);
    Broadcast(Message::OnPauseGame);
    RunFrames(10);
    Broadcast(Message::OnResumeGame);
    EXPECT_FLOAT_EQ(X(), 2);

    mover.StopMove();
    RunFrames(2);
    mover.InitMove();
    mover.AddMovePos(0, 0, 1, 0, 0);
    RunFrames(10);
    // After the stop x only goes from 2 to 3; neither InitMove nor the new leg back to 0 moves it
    // again.
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(MoverTest, KnowsThePathsOfTheFirstStage)
{
    mover.SetZacoTypePattenr(11);
    EXPECT_EQ(mover.transform.Position(), Vec3(3.78f, 7.72f, 0));
    ASSERT_EQ(mover.Waypoints().size(), 3u);
    EXPECT_NEAR(mover.Waypoints()[0].pos.x, 0.465f, 1e-5);
    EXPECT_TRUE(mover.Waypoints()[1].isRandMove);
    EXPECT_NEAR(mover.Waypoints()[2].pos.x, -5.71f, 1e-5);

    mover.SetZacoTypePattenr(18);
    EXPECT_TRUE(mover.Waypoints().empty());

    for (const auto& [path, startX] :
         {std::pair{0, 2.73f}, {1, -4.17f}, {2, 3.78f}, {3, -3.69f}, {7, 2.73f}}) {
        mover.SetMidTypeMovePattern(path);
        EXPECT_EQ(X(), startX) << path;
    }
}

TEST_F(MoverTest, ThePlainMoverCountsItsWaitFromTheStartOfTheLeg)
{
    GameObject& object = NewObject("Plain");
    object.AddComponent<DirectionUtil>();
    auto& plain = object.AddComponent<EnemyMover>();
    GameObject& idle = NewObject("Idle", {1, 2, 0});
    idle.AddComponent<DirectionUtil>();
    idle.AddComponent<EnemyMover>();
    // This leg needs 100 frames at 1 unit each, but its wait of 3 runs from the leg's start, so
    // the second leg cuts it short and is done by the ninth frame.
    plain.AddMove({100, 0, 0}, 0.01f, 3, 0);
    plain.AddMove({0, 10, 0}, 0.5f, 0, 0);
    RunFrames(6);
    EXPECT_FLOAT_EQ(object.transform.Position().x, 4);
    RunFrames(3);
    EXPECT_EQ(object.transform.Position(), Vec3(0, 10, 0));
    EXPECT_EQ(idle.transform.Position(), Vec3(1, 2, 0));
}

TEST_F(MoverTest, APictureTurnsAboutItsPivot)
{
    auto& picture = NewObject("Picture", {1, 0, 0}).AddComponent<EnemyPic>();
    picture.pivot = mover.gameObject;
    picture.isRotate = true;
    RunFrames(60);
    // From one unit beside the pivot to one unit above it is a quarter turn, 90 degrees in 60
    // frames.
    EXPECT_NEAR(picture.transform.Position().y, 1, 1e-4);
}

class EnemyTest : public StageTest {
protected:
    EnemyBase& AddDoll(float hp)
    {
        EnemyBase& doll =
            *Instantiate<EnemyBase>(WaveEnemyTemplate(EnvValue::ENEMY_TYPE_DOLL), Vec3(3, 4, 0));
        doll.hp = hp;
        RunFrames();
        return doll;
    }
};

TEST_F(EnemyTest, DamageDependsOnTheMissileAndOnPlayerOnesHero)
{
    struct Case {
        int hero;
        MissileType missile;
        float damage;
    };
    const Case cases[] = {{0, MissileType::HeroBullet, 4.3f},
                          {1, MissileType::HeroBullet, 5.5f},
                          {0, MissileType::HeroSoulColBullet, 6.2f},
                          {1, MissileType::HeroLaserBullet, 7.5f},
                          {0, MissileType::Bomb, 400},
                          {0, MissileType::HomingShot, 0},
                          {1, MissileType::EnemyBullet, 0}};
    LoadQuietField();
    for (const auto& [hero, missile, damage] : cases) {
        settings.SetInt(PrefKey::HEROINDEX, hero);
        // Each case gets a fresh doll with more than the bomb's 400, since a dead one is healed
        // and would hide the damage.
        EnemyBase& doll = AddDoll(1000);
        doll.Hit(missile);
        EXPECT_FLOAT_EQ(doll.GetHp(), 1000 - damage);
    }
}

TEST_F(EnemyTest, DeathSpillsSoulsClearsBulletsAndParksTheEnemyHealed)
{
    LoadQuietField();
    BulletManager& bullets = *Find<BulletManager>("GameManager");
    // At this speed the bullet barely moves, so a count of 0 later shows that the death cleared
    // it, not that it flew off.
    Stage1Shot{.dir = 90, .speed = 0.001f}.FireFrom({-3, 3, 0}, bullets);
    EnemyBase& doll = AddDoll(1);
    doll.SetEnemyInfo(400, 7, true);

    // One bomb's 400 covers even the full 400 set above. No frame runs before the next checks:
    // switching off, parking and healing all happen within Hit.
    doll.Hit(MissileType::Bomb);
    EXPECT_FALSE(doll.gameObject.IsActive());
    EXPECT_EQ(doll.transform.Position().x, 999.9f);
    EXPECT_EQ(doll.GetHp(), 400);
    RunFrames(3);
    EXPECT_EQ(bullets.FlyingEnemyBulletCount(), 0);
    EXPECT_EQ(Find<ScoreSoulManager>("GameManager")->FlyingCoinCount(), 8);
}

TEST_F(EnemyTest, ABossPartFeedsTheGaugeAndNeverDies)
{
    LoadQuietField();
    BossHP& gauge = *Find<BossHP>("BossHP");
    gauge.StartProgress(5000);
    RunFrames(200);
    EnemyBase& part = AddDoll(1);
    part.isBoss = true;
    part.Hit(MissileType::Bomb);
    part.Hit(MissileType::Bomb);
    EXPECT_TRUE(part.gameObject.IsActive());
    // 5000 - 2 * 400 = 4200, although the part has 1 hit point: the gauge takes the full damage of
    // both bombs.
    EXPECT_EQ(gauge.GetBossHp(), 4200);
}

TEST_F(EnemyTest, CoopScalesTemplateHitPointsOnceForAllLives)
{
    EnvValue::IS_COOP_MODE = true;
    LoadQuietField();
    EnemyBase& doll = AddDoll(100);
    EXPECT_EQ(doll.GetHp(), 150);
    doll.Hit(MissileType::Bomb);
    doll.gameObject.SetActive(true);
    RunFrames();
    // 100 * 1.5 = 150; scaling again on revival would give 225.
    EXPECT_EQ(doll.GetHp(), 150);
}

TEST_F(EnemyTest, EveryPathEntersAndLeavesUnseenAndOnlyThreeStay)
{
    LoadQuietField();
    std::vector<Ref<SEEnemyMove>> flyers;
    for (int path = 0; path <= EnemyPaths::kWaveCount; ++path) {
        flyers.push_back(Instantiate<SEEnemyMove>(WaveEnemyTemplate(EnvValue::ENEMY_TYPE_TREE)));
        flyers.back()->SetMovePattern(path);
    }

    std::set<int> seen, staying;
    for (int frame = 0; frame < 1500; ++frame) {
        RunFrames();
        for (int path = 0; const Ref<SEEnemyMove>& flyer : flyers) {
            const float alpha = flyer->GetComponent<Renderer>()->material.color.a;
            if (frame < 4 || !flyer->gameObject.IsActive()) {
                ASSERT_EQ(alpha, 0) << "path " << path << ", frame " << frame;
            }
            if (alpha == 1)
                seen.insert(path);
            if (frame == 1499 && flyer->gameObject.IsActive())
                staying.insert(path);
            // The number is stepped by hand at the end of the body, so a continue above it would
            // pair later flyers with the wrong path.
            ++path;
        }
    }
    EXPECT_EQ(seen.size(), flyers.size());
    EXPECT_EQ(staying, (std::set{19, 33, 46}));
}

TEST_F(EnemyTest, ADrifterThatStraysIsRecycledDuringAndAfterItsFinalDrift)
{
    LoadQuietField();
    // The long drift is still running when the doll strays; the one of 3 is over within the six
    // frames. The edge lies between 5.5 and 6.5.
    for (const int drift : {100000, 3}) {
        EnemyBase& doll = AddDoll(10);
        doll.transform.SetX(5.5f);
        doll.GetComponent<SEEnemyMove>()->AddRandMove(drift);
        RunFrames(6);
        ASSERT_TRUE(doll.gameObject.IsActive()) << drift;

        doll.transform.SetX(6.5f);
        RunFrames();
        EXPECT_FALSE(doll.gameObject.IsActive()) << drift;
    }
}

} // namespace
} // namespace lf
