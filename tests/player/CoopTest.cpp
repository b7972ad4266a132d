#include "engine/animation/SkeletonAnimation.h"
#include "frontend/pause/PauseMenu.h"
#include "player/coop/CoopZivuvirShoot.h"
#include "player/shots/HomingShot.h"
#include "support/ShipTest.h"

namespace lf {
namespace {

constexpr auto kEnemyBullet = MissileType::EnemyBullet;

// Player 2 steers with I, J, K and L, fires with U, slows with O, uses the skill with P and confirms with Y.
class CoopTest : public ShipTest {
protected:
    int MenuForm() { return Find<PauseMenu>("PauseMenu")->GetPauseType(); }
};

TEST_F(CoopTest, ThereIsNoSecondShipInSinglePlay)
{
    Fly();
    EXPECT_FALSE(partner);
}

TEST_F(CoopTest, KeysWaitForTheShipAndItsRings)
{
    EnvValue::IS_COOP_MODE = true;
    Press(Key::U);
    BeginLoading({{PrefKey::HEROINDEX, EnvValue::HERO_INDEX_GIRL}});
    Strike(Key::P);
    RunFrames(10);
    EXPECT_EQ(Find<InGameUI>("InGameUI")->GetCoopBombCount(), 4);
}

TEST_F(CoopTest, Player2FliesTheOtherHeroAndFiresOnlyWhileTheKeyIsHeld)
{
    FlyTogether();
    EXPECT_TRUE(partner->FindChild("GirlPic")->IsActive());
    EXPECT_FALSE(partner->FindChild("ZivuvirPic")->IsActive());
    control->pauseShooting(true);
    RunFrames(60);

    const EnemyBase& dummy = AddDummy({CoopHero::kLane, 3});
    RunFrames(60);
    EXPECT_EQ(DamageTo(dummy), 0);
    Strike(Key::U);
    RunFrames(60);
    EXPECT_NEAR(DamageTo(dummy), 5 * 4.3f, 0.05f);
}

TEST_F(CoopTest, SlowModeEndsEvenIfItsKeyWasReleasedDuringAPause)
{
    FlyTogether();
    Press(Key::O);
    Press(Key::J);
    RunFrames(25);
    EXPECT_NEAR(partner->transform.Position().x, CoopHero::kLane - 1.1f, 1e-3f);
    control->CoopPause();
    Release(Key::O);
    RunFrames(5);
    control->ProcessOkButton(HeroControl::kResume);
    RunFrames();
    const float x = partner->transform.Position().x;
    RunFrames(10);
    EXPECT_NEAR(partner->transform.Position().x, x - 1, 1e-3f);
}

TEST_F(CoopTest, TheSkillKeyKeepsTheTurningPoseForItsFrame)
{
    FlyTogether();
    const SkeletonAnimation& picture = *partner->FindChild<SkeletonAnimation>("GirlPic");
    Press(Key::J);
    RunFrames(5);
    ASSERT_EQ(picture.ClipName(), "left_move");
    Release(Key::J);
    Tap(Key::P);
    RunFrames();
    EXPECT_EQ(picture.ClipName(), "left_move");
    RunFrames();
    EXPECT_EQ(picture.ClipName(), "idle");
}

TEST_F(CoopTest, TheBombPosePlaysThroughEachTimeItIsAskedFor)
{
    FlyTogether();
    const SkeletonAnimation& picture = *partner->FindChild<SkeletonAnimation>("GirlPic");
    for (int time = 0; time < 2; ++time) {
        partner->SetAnimation(Ship::MOTION_SOUL_COL);
        ASSERT_EQ(picture.ClipName(), "bomb") << time;
        partner->SetAnimation(Ship::MOTION_LEFT);
        EXPECT_EQ(picture.ClipName(), "bomb") << time;
        RunUntil([&] { return picture.ClipName() != "bomb"; });
        EXPECT_EQ(picture.ClipName(), "idle") << time;
    }
}

TEST_F(CoopTest, Player2sCollectionsRunOnTheirOwnGaugeWhichAPauseStops)
{
    FlyTogether({{PrefKey::HEROINDEX, EnvValue::HERO_INDEX_GIRL}});
    Graze(partner, 400);
    Strike(Key::P);
    ASSERT_EQ(partner->GetModeState(), Ship::MODE_STATE_SOUL_COLLECT);
    EXPECT_EQ(hero->GetModeState(), Ship::MODE_STATE_NORMAL);
    EXPECT_FALSE(partner->IsInvincible());
    Strike(Key::U);
    EXPECT_EQ(FindAllOfType<HomingShot>().size(), 8u);

    const int gauge = partner->SoulGauge();
    control->CoopPause();
    RunFrames(100);
    EXPECT_EQ(partner->SoulGauge(), gauge);
    control->ProcessOkButton(HeroControl::kResume);

    Strike(Key::P);
    EXPECT_EQ(hud->GetCoopBombCount(), 3);
    EXPECT_EQ(hud->GetBombCount(), 4);
    EXPECT_NEAR(RunUntil([&] { return partner->GetModeState() == Ship::MODE_STATE_NORMAL; }), 90 + 508, 6);
}

TEST_F(CoopTest, DeathEndsTheLeadInAndTheStrongerShots)
{
    FlyTogether({{PrefKey::HEROINDEX, EnvValue::HERO_INDEX_GIRL}});
    const Ref<CoopZivuvirShoot> guns = partner->GetComponent<CoopZivuvirShoot>();
    for (const int framesAlive : {30, 120}) {
        Graze(partner, 400);
        Strike(Key::P);
        Strike(Key::P);
        RunFrames(framesAlive);
        EXPECT_EQ(guns->isSuperBullet, framesAlive > 90);
        hud->SetLifeCount(0, true);
        ASSERT_TRUE(partner->StartDeadSequence());
        RunFrames(130);
        EXPECT_FALSE(guns->isSuperBullet);
        Strike(Key::Y);
        RunFrames(50);
    }
}

TEST_F(CoopTest, EitherPlayerContinuesOnlyAfterTheFall)
{
    FlyTogether({{PrefKey::LIFECOUNT, 1}, {PrefKey::COOPLIFECOUNT, 1}});
    const std::pair<Ref<Ship>, Key> players[] = {{partner, Key::Y}, {hero, Key::Enter}};
    for (const auto& [ship, key] : players) {
        ship == Ref<Ship>(hero) ? hero->Hit(kEnemyBullet) : partner->Hit(kEnemyBullet);
        RunFrames(118);
        Strike(key);
        RunFrames(10);
        EXPECT_TRUE(ship->IsDead());
        EXPECT_FALSE(control->IsPaused());
        Strike(key);
        RunFrames(50);
        EXPECT_FALSE(ship->IsDead());
        EXPECT_NEAR(ship->transform.Position().y, -1.9f, 1e-3f);
    }
    EXPECT_EQ(hud->GetLifeCount(), 4);
    EXPECT_EQ(hud->GetCoopLifeCount(), 4);
}

TEST_F(CoopTest, APadChangeBringsAFallenPlayer1BackOnceHisFallIsOver)
{
    FlyTogether({{PrefKey::LIFECOUNT, 1}});
    DisconnectPad();
    RunFrames(2);
    ASSERT_TRUE(control->IsPaused()) << "alive, he is shown the menu";
    control->ProcessOkButton(HeroControl::kResume);

    hero->Hit(kEnemyBullet);
    RunFrames(60);
    ConnectPad();
    RunFrames(2);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_TRUE(hero->IsDead());
    RunFrames(70);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_FALSE(hero->IsDead()) << "a new pad during the fall brings him back once it is over";
    RunFrames(50);
    EXPECT_NEAR(hero->transform.Position().y, -1.9f, 1e-3f);

    hud->SetLifeCount(0, false);
    ASSERT_TRUE(hero->StartDeadSequence());
    RunFrames(130);
    DisconnectPad();
    RunFrames(2);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hud->GetLifeCount(), 4);
}

TEST_F(CoopTest, WhenBothFallOneContinueBringsBothBack)
{
    FlyTogether({{PrefKey::LIFECOUNT, 1}, {PrefKey::COOPLIFECOUNT, 1}});
    hero->Hit(kEnemyBullet);
    RunFrames(10);
    partner->Hit(kEnemyBullet);
    RunFrames(130);
    ASSERT_TRUE(control->IsPaused());
    EXPECT_EQ(MenuForm(), PauseMenu::kGameOverForm);

    Strike(Key::Enter);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_FALSE(partner->IsDead());
}

} // namespace
} // namespace lf
