/*
 * Plays the two-ship game in the test world through keys, touch and pad changes, runs it frame by
 * frame and reads the outcome from ships, counters and menu. The fixture's setup calls load the
 * scene first; the tests then work through the shared `hero`, `partner`, `control` and `hud`. Two
 * lengths recur in the waits: a fall takes 122 frames and the rise after it 46, so 130 and 50 just
 * outlast them. The parameterised part at the end sends a table of falls through a single test
 * body.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "frontend/pause/PauseMenu.h"
#include "player/coop/CoopZivuvirShoot.h"
#include "player/shots/HomingShot.h"
#include "scoring/ScoreUI.h"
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
    // The mode is set by hand before loading starts, because this test doesn't go through
    // FlyTogether. Had the early skill key acted, player 2's bombs would be below 4.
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
    // Player 1's fire is off and his earlier bullets get 60 frames to leave, so damage to the
    // dummy comes from player 2 alone. One stroke of U is then worth 5 * 4.3 = 21.5.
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
    // J stays held across the pause while O is let go inside it. The ship made 1.1 units in the 25
    // frames before, about 0.044 a frame, and makes 1 unit in 10 frames afterwards, so the release
    // was not lost.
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
    // The release and the skill key arrive in the same frame, which delays the change of clip by
    // one frame: idle comes after the second.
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
        // A request to turn doesn't replace the bomb clip while it plays. The second pass shows
        // that a finished clip leaves nothing behind that would cut the next one short.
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

    // The second P costs player 2 a bomb and leaves player 1's count alone. What follows is a
    // lead-in of 90 frames and about 508 of collection, 598 together.
    Strike(Key::P);
    EXPECT_EQ(hud->GetCoopBombCount(), 3);
    EXPECT_EQ(hud->GetBombCount(), 4);
    EXPECT_NEAR(RunUntil([&] { return partner->GetModeState() == Ship::MODE_STATE_NORMAL; }), 90 + 508, 6);
}

TEST_F(CoopTest, DeathEndsTheLeadInAndTheStrongerShots)
{
    FlyTogether({{PrefKey::HEROINDEX, EnvValue::HERO_INDEX_GIRL}});
    const Ref<CoopZivuvirShoot> guns = partner->GetComponent<CoopZivuvirShoot>();
    // At 30 frames the lead-in of 90 is still running and the stronger shots are off; at 120 they
    // are on. Death has to end both states: a lead-in that ran on would switch the shots on during
    // the 130 frames after it, since 30 + 130 is more than 90.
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

TEST_F(CoopTest, Player2ContinuesOnlyAfterItsFall)
{
    FlyTogether({{PrefKey::COOPLIFECOUNT, 1}});
    partner->Hit(kEnemyBullet);
    // Y at 118 frames comes inside the fall and is dropped, not stored: the ship is still dead 10
    // frames later. The game isn't paused meanwhile, because player 1 still flies.
    RunFrames(118);
    Strike(Key::Y);
    RunFrames(10);
    EXPECT_TRUE(partner->IsDead());
    EXPECT_FALSE(control->IsPaused());
    Strike(Key::Y);
    RunFrames(50);
    EXPECT_FALSE(partner->IsDead());
    EXPECT_NEAR(partner->transform.Position().y, -1.9f, 1e-3f);
    EXPECT_EQ(hud->GetCoopLifeCount(), 4);
}

TEST_F(CoopTest, APadChangeShowsALivePlayer1TheMenu)
{
    FlyTogether();
    DisconnectPad();
    RunFrames(2);
    EXPECT_TRUE(control->IsPaused());
}

TEST_F(CoopTest, UnderThePauseFormPlayer1sKeysStillBringHimBack)
{
    FlyTogether({{PrefKey::LIFECOUNT, 1}});
    hero->Hit(kEnemyBullet);
    RunFrames(130);
    control->CoopPause();
    RunFrames();
    // The menu stands on resume, so this one key does two things: it closes the menu and is player
    // 1's continue, which fills his lives to 4.
    Strike(Key::Enter);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_FALSE(control->IsPaused()) << "the menu took the key as its resume";
    EXPECT_EQ(hud->GetLifeCount(), 4);
}

// Enter that chooses restart or exit is the menu's alone: a continue would clear the run's score before
// the exit keeps it.
TEST_F(CoopTest, UnderThePauseFormEnterOnRestartOrExitLeavesPlayer1Down)
{
    // The entries run resume, restart, exit, so one step down chooses restart and two choose exit.
    // If Enter also counted as a continue, the score would drop from 700 to 0 and the lives would
    // rise from 0 to 4.
    for (const int entries : {1, 2}) {
        FlyTogether({{PrefKey::LIFECOUNT, 1}});
        const Ref<ScoreUI> score = Find<ScoreUI>("Score");
        score->AddScore(700, false, false);
        hero->Hit(kEnemyBullet);
        RunFrames(130);
        control->CoopPause();
        RunFrames();
        for (int down = 0; down < entries; ++down)
            Strike(Key::Down);
        Strike(Key::Enter);
        EXPECT_TRUE(hero->IsDead()) << entries;
        EXPECT_EQ(score->GetScore(), 700u) << entries;
        EXPECT_EQ(hud->GetLifeCount(), 0) << entries;
        EXPECT_TRUE(control->IsPaused()) << "the scene changes behind the menu";
    }
}

TEST_F(CoopTest, WhenBothFallOneContinueBringsBothBack)
{
    FlyTogether({{PrefKey::LIFECOUNT, 1}, {PrefKey::COOPLIFECOUNT, 1}});
    hero->Hit(kEnemyBullet);
    // The falls overlap, and the 130 frames after the second hit outlast the later one. With
    // nobody left flying, the game over opens by itself.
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

// How a fallen player 1 asks to come back.
enum class Nudge { Enter, Pause, NewPad, PulledPad, Keyboard };

struct FallCase {
    const char* name;
    int lifeType;
    int lives; // before the fatal hit
    Nudge nudge;
    int framesIntoFall; // the fall lasts 122
    bool isBackAtOnce;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FallCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const FallCase& fall, std::ostream* out)
{
    *out << fall.name;
}

// WithParamInterface adds the parameter to a fixture that already descends from testing::Test;
// TestWithParam would bring in a second Test base.
class CoopFallTest : public CoopTest, public testing::WithParamInterface<FallCase> {
protected:
    void Give(Nudge nudge)
    {
        switch (nudge) {
        case Nudge::Enter:
            Tap(Key::Enter);
            break;
        case Nudge::Pause:
            Tap(Key::Escape);
            break;
        case Nudge::NewPad:
            ConnectPad();
            break;
        case Nudge::PulledPad:
            DisconnectPad();
            break;
        case Nudge::Keyboard:
            Tap(Key::Left);
            break;
        }
        // Two frames let the game react before the caller looks, and they count towards the fall:
        // a nudge at 120 is judged at 122.
        RunFrames(2);
    }
};

// Player 1 plays by touch, so that the new pad is his and the keyboard's coming is news; or by the pad
// that he pulls out.
TEST_P(CoopFallTest, Player1ComesBackAtOnceUnlessTheFallBringsHisNextLife)
{
    const FallCase& fall = GetParam();
    EnvValue::IS_COOP_MODE = true;
    if (fall.nudge == Nudge::PulledPad)
        ConnectPad();
    FlyByTouch({{PrefKey::LIFETYPEMODE, fall.lifeType}, {PrefKey::LIFECOUNT, fall.lives}});
    const Ref<ScoreUI> score = Find<ScoreUI>("Score");
    score->AddScore(700, false, false);
    hero->Hit(kEnemyBullet);
    RunFrames(fall.framesIntoFall);
    Give(fall.nudge);

    if (!fall.isBackAtOnce) {
        EXPECT_TRUE(hero->IsDead());
        const bool isNextLife = fall.lifeType == EnvValue::LIFE_TYPE_COUNT;
        // For a nudge at 36 this makes 36 + 2 + 86 = 124 frames, past the end of the fall. By then
        // a life in reserve has brought the ship back, while with hit points it is still down.
        RunFrames(122 - fall.framesIntoFall);
        EXPECT_EQ(hero->IsDead(), !isNextLife);
        EXPECT_EQ(score->GetScore(), 700u);
        EXPECT_EQ(control->IsPaused(), fall.nudge == Nudge::NewPad) << "the pad change waited for the fall";
        return;
    }
    // The rise is the one after a whole fall: from the lane below the field, up to -1.9 in 46 frames, and
    // then the ship is the player's again, where it is and as large as it was.
    EXPECT_FALSE(hero->IsDead());
    EXPECT_NEAR(hero->GetPosition().x, -3.18f, 1e-4f);
    EXPECT_NEAR(hero->GetPosition().y, -6.4f, 1e-4f);
    EXPECT_EQ(RunUntil([&] { return !hero->IsKeyStopped(); }), 46 - 1) << "the rise's first frame is over";
    EXPECT_NEAR(hero->GetPosition().y, -1.9f, 1e-4f);
    // A fall that went on unseen after a nudge at 36 would end within these frames, as it had 122
    // - 36 = 86 left, and would then move the ship or leave it dead.
    RunFrames(150);
    EXPECT_NEAR(hero->GetPosition().y, -1.9f, 1e-4f);
    EXPECT_EQ(hero->transform.Position().z, 0);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_FALSE(control->IsPaused());
    EXPECT_EQ(hud->GetLifeCount(), 4);
    EXPECT_EQ(score->GetScore(), 0u);
}

// With hit points a fall brings no life by itself. With counted lives it does if one is left: a
// count of 2 leaves one after the hit, a count of 1 leaves none.
constexpr int kHitPoints = EnvValue::LIFE_TYPE_HP;
constexpr int kOneHit = EnvValue::LIFE_TYPE_COUNT;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Coop, CoopFallTest, testing::Values(
    FallCase{"EnterMidFall", kHitPoints, 1, Nudge::Enter, 36, true},
    FallCase{"PauseMidFall", kHitPoints, 1, Nudge::Pause, 36, true},
    FallCase{"NewPadMidFall", kHitPoints, 1, Nudge::NewPad, 36, true},
    FallCase{"EnterAtTheFallsLastFrame", kHitPoints, 1, Nudge::Enter, 120, true},
    FallCase{"EnterAfterTheFall", kHitPoints, 1, Nudge::Enter, 130, true},
    FallCase{"NewPadAfterTheFall", kHitPoints, 1, Nudge::NewPad, 130, true},
    FallCase{"PulledPadMidFall", kHitPoints, 1, Nudge::PulledPad, 36, true},
    // The keyboard's coming is no pad plugged in.
    FallCase{"KeyboardMidFall", kHitPoints, 1, Nudge::Keyboard, 36, false},
    FallCase{"KeyboardAfterTheFall", kHitPoints, 1, Nudge::Keyboard, 130, false},
    // The fall's own continue keeps the score, which the key would give up for fresh lives.
    FallCase{"EnterMidFallToTheNextLife", kOneHit, 2, Nudge::Enter, 36, false},
    FallCase{"NewPadMidFallToTheNextLife", kOneHit, 2, Nudge::NewPad, 36, false},
    // With no life left the fall leads to the game over, so the key is as good as its continue.
    FallCase{"EnterMidFallToAGameOver", kOneHit, 1, Nudge::Enter, 36, true}
), [](const testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace lf
