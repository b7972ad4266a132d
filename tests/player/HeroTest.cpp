/*
 * Flies the single ship through movement, damage, the soul gauge, pausing and changes of scene,
 * and measures most of it in frames at 60 to the second. A test loads the play scene with the
 * preferences it needs, gives input or calls the ship and its `control` directly, and then
 * compares positions, `hud` counts and stored `settings`. Every measuring helper that runs frames
 * also moves the game on, so the order of the measurements is part of each expected number. A
 * change of scene shows itself by `hero` or `control` becoming empty.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "frontend/pause/PauseMenu.h"
#include "player/shots/HeroLaser.h"
#include "scenes/play/PauseMenuObject.h"
#include "scoring/ScoreUI.h"
#include "support/ShipTest.h"

namespace lf {
namespace {

constexpr auto kEnemyBullet = MissileType::EnemyBullet;

class HeroTest : public ShipTest {
protected:
    // Gives the displacement between two moments, not the length of the path, and uses up the
    // frames it measures. During a pause it is zero.
    Vec2 TravelIn(int frames)
    {
        const Vec2 start = hero->GetPosition();
        RunFrames(frames);
        return hero->GetPosition() - start;
    }

    // Also serves as a plain wait where the count is ignored, for instance to let a shield run out
    // before the next hit.
    int FramesUntilVulnerable()
    {
        return RunUntil([&] { return !hero->IsInvincible(); });
    }

    int FramesUntilMode(int mode)
    {
        return RunUntil([&] { return hero->GetModeState() == mode; });
    }

    // One laser stands for the whole set here.
    bool AreLasersOn() { return hero->FindChild<HeroLaser>("ZivuvirLShootRight2")->IsLaserActive(); }
};

TEST_F(HeroTest, FliesInOver191FramesAndWaitsOutAPause)
{
    Fly();
    hero->SetHeroKey(true);
    hero->StartFirstPos();
    // The entry climbs past y = 1 and then sinks back to about -3.65, where the keys are freed.
    // The 20 paused frames must not count, so 191 - 59 = 132 remain after the resume.
    EXPECT_EQ(RunUntil([&] { return hero->GetPosition().y >= 1; }), 59);
    control->CoopPause();
    EXPECT_EQ(TravelIn(20), Vec2());
    control->ProcessOkButton(HeroControl::kResume);
    EXPECT_EQ(RunUntil([&] { return !hero->IsKeyStopped(); }), 191 - 59);
    EXPECT_NEAR(hero->GetPosition().y, -3.65f, 0.03f);
}

TEST_F(HeroTest, IsFasterOnceSlowModeHasBeenUsedAndStopsAtTheEdge)
{
    Fly();
    Press(Key::Up);
    // In units per second the steps are 2.8 * 60 / 30 = 5.6 at first, 1.25 * 60 / 30 = 2.5 in slow
    // mode and 1 * 60 / 10 = 6 after it. The single frames run between them let a key change take
    // hold before the measurement starts.
    EXPECT_NEAR(TravelIn(30).y, 2.8f, 1e-3f);
    Press(Key::X);
    RunFrames();
    EXPECT_NEAR(TravelIn(30).y, 1.25f, 1e-3f);
    Release(Key::X);
    RunFrames();
    EXPECT_NEAR(TravelIn(10).y, 1, 1e-3f);
    Press(Key::Left);
    // Up is still held, so the ship flies diagonally and makes 4 units per second sideways instead
    // of 6.
    EXPECT_NEAR(TravelIn(15).x, -1, 1e-3f);
    RunFrames(120);
    EXPECT_NEAR(hero->GetPosition().x, -4.9f, 0.04f);
    EXPECT_NEAR(hero->GetPosition().y, 6.26f, 0.04f);
}

TEST_F(HeroTest, BankingClipPlaysOnWhileTheKeyIsHeld)
{
    Fly();
    const Ref<SkeletonAnimation> puppet = hero->FindChild<SkeletonAnimation>("ZivuvirPic");
    bool hasLooped = false;
    puppet->completed.Subscribe(*hero, [&](std::string_view clip) { hasLooped |= clip == "left_move"; });
    Press(Key::Left);
    RunUntil([&] { return hasLooped; }, 600);
    // The callback writes to a local variable by reference, so it has to be gone before the test
    // returns.
    puppet->completed.Unsubscribe(*hero);
}

TEST_F(HeroTest, TheShipBanksWithTheKeysAndLevelsOutWhenTheyAreLetGo)
{
    Fly();
    const Ref<SkeletonAnimation> puppet = hero->FindChild<SkeletonAnimation>("ZivuvirPic");
    // Applies a key change, runs the one frame in which the ship reads it and returns the clip's
    // name as a string of its own, which later clips can't alter.
    const auto clipAfter = [&](auto change) {
        change();
        RunFrames();
        return std::string(puppet->ClipName());
    };
    EXPECT_EQ(clipAfter([&] { Press(Key::Left); }), "left_move");
    EXPECT_EQ(clipAfter([&] { Press(Key::Right); }), "right_move") << "with both held, right wins";
    EXPECT_EQ(clipAfter([&] { Release(Key::Right); }), "left_move");
    EXPECT_EQ(clipAfter([&] { Release(Key::Left); }), "idle");
    EXPECT_EQ(clipAfter([&] { Press(Key::Right); }), "right_move");
    EXPECT_EQ(clipAfter([&] { Release(Key::Right); }), "idle");
}

TEST_F(HeroTest, AStickFlickedAcrossTurnsTheShipRound)
{
    Fly();
    TiltStick({1, 0});
    EXPECT_GT(TravelIn(5).x, 0.4f);
    // Leaning back a little past the middle still flies on; only the middle stops the ship.
    TiltStick({-1, 1});
    EXPECT_LT(TravelIn(5).x, -0.3f);
    // The previous tilt sent the ship left and down. A lean of 0.45 to the opposite side doesn't
    // turn or stop it, while 0.3 already counts as the middle.
    TiltStick({0.45f, -0.45f});
    const Vec2 leaning = TravelIn(5);
    EXPECT_LT(leaning.x, -0.3f);
    EXPECT_LT(leaning.y, -0.3f);
    TiltStick({0.3f, 0.3f});
    EXPECT_EQ(TravelIn(5), Vec2());
}

TEST_F(HeroTest, FollowsADragAndSlowsForASecondFinger)
{
    FlyByTouch();
    const Vec2 start = hero->GetPosition();
    FingerDown({0.2f, 0.5f});
    RunFrames(3);
    // Touch places are fractions of the screen with y counted from the top. A move of 0.2 across
    // gives 2.1 units and 0.1 up gives 1.4, which fits a field of 10.5 by 14.
    FingerMove({0.4f, 0.4f});
    RunFrames(90);
    EXPECT_NEAR(hero->GetPosition().x - start.x, 2.1f, 0.03f);
    EXPECT_NEAR(hero->GetPosition().y - start.y, 1.4f, 0.03f);
    EXPECT_TRUE(control->GetShootKey());

    FingerDown({0.8f, 0.5f}, 1);
    RunFrames();
    EXPECT_TRUE(control->GetSlowMoveKey());
}

TEST_F(HeroTest, CreepsTheLastStretchToAFingersTarget)
{
    FlyByTouch();
    FingerDown({0.5f, 0.5f});
    RunFrames(3);
    // About 0.13 units to the right: far enough to count as a move, near enough to creep.
    FingerMove({0.5125f, 0.5f});
    RunFrames();
    // Close to the target the ship flies at a tenth of its speed, 0.056 units in 6 frames. The
    // next target is 0.2 * 10.5 = 2.1 units from where the finger first went down, so the full
    // 0.56 units are covered.
    EXPECT_NEAR(TravelIn(6).x, 5.6f / 10 * 6 / 60, 1e-4f);
    FingerMove({0.7f, 0.5f});
    RunFrames();
    EXPECT_NEAR(TravelIn(6).x, 5.6f * 6 / 60, 1e-4f);
}

TEST_F(HeroTest, OneTapSwitchesAutoFireAndTwoDropABomb)
{
    FlyByTouch();
    TapAt({0.5f, 0.5f});
    // The wait makes this a single tap, which turns auto-fire off. The later pair is 5 frames
    // apart and counts as a double tap: it costs a bomb and leaves auto-fire off.
    RunFrames(25);
    EXPECT_FALSE(control->GetShootKey());
    EXPECT_EQ(hud->GetBombCount(), 4);

    TapAt({0.5f, 0.5f});
    RunFrames(5);
    TapAt({0.5f, 0.5f});
    RunFrames(25);
    EXPECT_FALSE(control->GetShootKey());
    EXPECT_EQ(hud->GetBombCount(), 3);
}

TEST_F(HeroTest, AHitCostsALifeKnocksBackAndShields)
{
    Fly();
    hero->Hit(MissileType::HeroBullet);
    EXPECT_EQ(hud->GetLifeCount(), 4);
    hero->Hit(kEnemyBullet);
    // The first enemy hit raises the shield at once, so this second one in the same frame costs
    // nothing. Control returns after 31 frames and the shield lasts 221 from the hit, hence the
    // 190 left over.
    hero->Hit(kEnemyBullet);
    EXPECT_EQ(hud->GetLifeCount(), 3);
    EXPECT_EQ(RunUntil([&] { return !hero->IsKeyStopped(); }), 31);
    EXPECT_LE(hero->GetPosition().y, -3.9f);
    EXPECT_EQ(FramesUntilVulnerable(), 221 - 31);
}

TEST_F(HeroTest, LuckForgivesAboutOneHitInElevenOnEasy)
{
    Fly({{PrefKey::DIFFICULT, DIFFICULTY_EASY}});
    int forgiven = 0;
    for (int i = 0; i < 400; ++i) {
        hud->SetLifeCount(4, false);
        hero->Hit(kEnemyBullet);
        forgiven += hud->GetLifeCount() == 4;
        // A shield of length 0 replaces the one from the hit; otherwise the following rounds would
        // find the ship invincible and count as forgiven. One in eleven of 400 is about 36, and
        // the wide margin of 15 allows for chance.
        hero->StartRoutine(hero->StartInvincible(0));
        RunFrames();
    }
    EXPECT_NEAR(forgiven, 36, 15);
}

TEST_F(HeroTest, ABombBurnsDownTheShieldOfABossDeath)
{
    Fly();
    hero->gameObject.SendMessage(Message::BossDeadInvincible);
    RunFrames(300);
    EXPECT_TRUE(hero->IsInvincible());
    EXPECT_FALSE(control->GetShootKey());
    // The shield has already lasted 300 frames at this point. The bomb sets an end to it, 111
    // frames later.
    hero->StartBomb();
    EXPECT_EQ(FramesUntilVulnerable(), 111);
}

TEST_F(HeroTest, TheLastHitEndsInAGameOverThatOnlyAChoiceLeaves)
{
    FlyByTouch({{PrefKey::LIFECOUNT, 1}, {PrefKey::BOMBCOUNT, 0}});
    const Ref<ScoreUI> score = Find<ScoreUI>("Score");
    score->AddScore(500, false, false);
    hero->Hit(kEnemyBullet);
    EXPECT_EQ(RunUntil([&] { return control->IsPaused(); }), 122);
    EXPECT_EQ(Find<PauseMenu>("PauseMenu")->GetPauseType(), PauseMenu::kGameOverForm);

    // The first entry is the continue in this form of the menu. It trades the score of 500 for 4
    // lives and 4 bombs and is counted in the settings; the limit of 50 frames leaves room for the
    // rise.
    TapAt(PlaceOf(kPauseEntryAreas[0].Centre()));
    RunUntil([&] { return !hero->IsKeyStopped(); }, 50);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_NEAR(Length(hero->GetPosition() - Vec2(-0.38f, -1.9f)), 0, 1e-3f);
    EXPECT_EQ(hud->GetLifeCount(), 4);
    EXPECT_EQ(hud->GetBombCount(), 4);
    EXPECT_EQ(score->GetScore(), 0u);
    EXPECT_EQ(settings.GetInt(PrefKey::CONTINUESUSED), 1);
}

TEST_F(HeroTest, CountedLivesReturnByThemselvesWithFreshBombs)
{
    Fly({{PrefKey::LIFETYPEMODE, EnvValue::LIFE_TYPE_COUNT},
         {PrefKey::LIFECOUNT, 2},
         {PrefKey::BOMBCOUNT, 1}});
    hero->Hit(kEnemyBullet);
    EXPECT_EQ(FramesUntilMode(Ship::MODE_STATE_NORMAL), 122);
    EXPECT_EQ(hud->GetLifeCount(), 1);
    EXPECT_EQ(hud->GetBombCount(), 4);

    // The returning ship is shielded, and a hit before the shield ends would not take the last
    // life.
    FramesUntilVulnerable();
    hero->Hit(kEnemyBullet);
    EXPECT_EQ(RunUntil([&] { return control->IsPaused(); }), 122);
}

TEST_F(HeroTest, GainsAPointEveryFourthFrameAndGlowsAtTheNextOfferWhenFull)
{
    Fly();
    const Ref<GameObject> glow = hero->FindChild("GrazeWidthEff");
    // The first grazing frame gives a point and then every fourth one does, so the hundredth comes
    // on frame 1 + 99 * 4 = 397. The glow needs one more offer after that, which the next 8 frames
    // contain.
    Graze(hero, 397);
    EXPECT_EQ(hero->SoulGauge(), 100);
    EXPECT_FALSE(glow->IsActive());
    Graze(hero, 8);
    EXPECT_EQ(hero->SoulGauge(), 100);
    EXPECT_TRUE(glow->IsActive());
}

TEST_F(HeroTest, HardcoreDoublesThePoints)
{
    Fly({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_HARDCORE}});
    Graze(hero, 40);
    EXPECT_EQ(hero->SoulGauge(), 20);
}

TEST_F(HeroTest, AGaugeFilledByAttacksIsLargerAndLastsLonger)
{
    Fly({{PrefKey::SOULGAUGEMODE, EnvValue::SOUL_COL_MODE_ATTACK}});
    AddDummy({0, 0}, {8, 1});
    // Attacks fill the gauge to 250 instead of 100. It then drains one point in 2.5 frames, 250 *
    // 2.5 = 625, against one in 5 frames for a gauge filled by grazing.
    RunUntil([&] { return hero->SoulGauge() == 250; }, 2000);
    Strike(Key::C);
    EXPECT_NEAR(FramesUntilMode(Ship::MODE_STATE_NORMAL), 625, 6);
}

TEST_F(HeroTest, ABombBuysTheSecondCollectionWhichRefillsAfterItsLeadIn)
{
    Fly();
    Graze(hero, 400);
    Strike(Key::C);
    ASSERT_EQ(hero->GetModeState(), Ship::MODE_STATE_SOUL_COLLECT);
    EXPECT_EQ(hud->GetBombCount(), 4);
    RunFrames(250);

    Strike(Key::C);
    ASSERT_EQ(hero->GetModeState(), Ship::MODE_STATE_SECOND_COLLECT);
    const int held = hero->SoulGauge();
    EXPECT_NEAR(held, 50, 1);
    // A key stroke during the lead-in is ignored, so one bomb is spent and not two. The gauge
    // stands still at about 50 until the lead-in ends and then jumps to 100.
    Strike(Key::C);
    RunFrames(87);
    EXPECT_EQ(hud->GetBombCount(), 3);
    EXPECT_EQ(hero->SoulGauge(), held);
    EXPECT_FALSE(AreLasersOn());
    RunFrames();
    EXPECT_EQ(hero->SoulGauge(), 100);

    Strike(Key::C);
    RunFrames(2);
    EXPECT_EQ(hud->GetBombCount(), 2);
    EXPECT_TRUE(AreLasersOn());
    // A full gauge drains in 100 * 5 = 500 frames, of which a few have passed since the refill.
    EXPECT_NEAR(FramesUntilMode(Ship::MODE_STATE_NORMAL), 494, 3);
    EXPECT_FALSE(AreLasersOn());
}

TEST_F(HeroTest, WithoutABombTheSkillKeyDoesNothingMore)
{
    Fly({{PrefKey::BOMBCOUNT, 0}});
    Strike(Key::C);
    EXPECT_FALSE(hero->IsInvincible());
    Graze(hero, 400);
    Strike(Key::C);
    Strike(Key::C);
    EXPECT_EQ(hero->GetModeState(), Ship::MODE_STATE_SOUL_COLLECT);
    EXPECT_EQ(hud->GetBombCount(), 0);
}

TEST_F(HeroTest, ASecondGaugeBombsWhileFillingAndIsCarriedOver)
{
    Fly({{PrefKey::SECOND_SOULCOL_GAUGE_MODE, EnvValue::SECOND_SOUL_COL_MODE_ATTACK}});
    // The first 400 frames fill the first gauge and the other 120 put 120 / 4 = 30 points into the
    // second. As that one isn't full, the second key stroke drops a bomb, and the 30 points move
    // into the first gauge when the collection ends.
    Graze(hero, 400 + 30 * 4);
    Strike(Key::C);
    Strike(Key::C);
    EXPECT_EQ(hero->GetModeState(), Ship::MODE_STATE_SOUL_COLLECT);
    EXPECT_EQ(hud->GetBombCount(), 3);
    FramesUntilMode(Ship::MODE_STATE_NORMAL);
    EXPECT_EQ(hero->SoulGauge(), 30);

    // 700 frames add 175 points to the 30 carried over. That is more than the 200 both gauges
    // hold, so the second collection is paid from the gauge and costs no bomb.
    Graze(hero, 700);
    Strike(Key::C);
    Strike(Key::C);
    EXPECT_EQ(hero->GetModeState(), Ship::MODE_STATE_SECOND_COLLECT);
    EXPECT_EQ(hud->GetBombCount(), 3);
    FramesUntilMode(Ship::MODE_STATE_NORMAL);
    EXPECT_EQ(hero->SoulGauge(), 0);
}

TEST_F(HeroTest, ResumingSwitchesAutoFireOnAndThawsWhatWasPutAway)
{
    Fly();
    Pausable& sleeper = NewObject("Sleeper").AddComponent<BaseObject>();
    Strike(Key::Z);
    Strike(Key::Escape);
    ASSERT_TRUE(sleeper.isPause);
    EXPECT_FALSE(control->GetShootKey());
    // An object switched off during the pause has to be thawed as well, or it would still be
    // frozen when it is switched on again.
    sleeper.gameObject.SetActive(false);
    Strike(Key::Escape);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_FALSE(sleeper.isPause);
    EXPECT_TRUE(control->GetShootKey());
}

TEST_F(HeroTest, TheControllersOwnCursorStepsOncePerPushAndWraps)
{
    Fly();
    Strike(Key::Escape);
    ASSERT_TRUE(control->IsPaused());
    // Held for a while, each push counts once: up from resume to exit, then down twice to restart.
    for (const Key key : {Key::Up, Key::Down, Key::Down}) {
        Press(key);
        RunFrames(5);
        Release(key);
        RunFrames(2);
    }
    control->ProcessOkButton(HeroControl::kOwnCursor);
    EXPECT_TRUE(control->IsPaused());
    EXPECT_TRUE(hero->IsKeyStopped());
    // The reference empties when its object goes with the old scene.
    RunUntil([&] { return !hero; });
    EXPECT_EQ(world.SceneName(), "gameScene");
}

TEST_F(HeroTest, APadChangePausesButWaitsForTheBossWarning)
{
    Fly({{PrefKey::BOSSWARNINGACTIVE, 1}});
    EXPECT_FALSE(control->IsPaused());
    EXPECT_EQ(settings.GetInt(PrefKey::BOSSWARNINGACTIVE), 0);

    // The pad change is kept while the warning runs, not dropped: the menu opens in the first
    // frame after the flag is cleared.
    settings.SetInt(PrefKey::BOSSWARNINGACTIVE, 1);
    DisconnectPad();
    RunFrames(5);
    EXPECT_FALSE(control->IsPaused());
    settings.SetInt(PrefKey::BOSSWARNINGACTIVE, 0);
    RunFrames();
    EXPECT_TRUE(control->IsPaused());
}

TEST_F(HeroTest, TurningBetweenKeysAndTouchOnlyChangesTheControlsShownAndBothAct)
{
    FlyByTouch();
    FingerDown({0.5f, 0.5f});
    RunFrames(3);
    FingerMove({0.7f, 0.5f});
    // Touch and keyboard act in the same frame: the finger gives the direction and the key the
    // pace. The key alone switches the controls shown and, unlike a pad change, doesn't pause.
    Press(Key::LeftShift);
    RunFrames();
    EXPECT_TRUE(control->IsExternalControllerConnected()) << "the menus show the keys";
    EXPECT_FALSE(control->IsPaused());
    EXPECT_TRUE(control->GetSlowMoveKey());
    EXPECT_NEAR(TravelIn(6).x, Steering::kSlowSpeed * 6 / 60, 1e-4f) << "the drag steers at the slow pace";

    FingerUp({0.7f, 0.5f});
    Release(Key::LeftShift);
    RunFrames(2);
    TapAt({0.5f, 0.5f});
    RunFrames(2);
    EXPECT_FALSE(control->IsExternalControllerConnected()) << "the menus show the touch controls";
    EXPECT_FALSE(control->IsPaused());
}

TEST_F(HeroTest, APadPluggedInOrPulledOutPausesWhileKeysAreInUseToo)
{
    FlyByTouch();
    // The keyboard is in use before the pad arrives, so the external controls stay shown after the
    // pad is pulled out too.
    Strike(Key::Up);
    ASSERT_FALSE(control->IsPaused());
    for (const bool isPlugging : {true, false}) {
        isPlugging ? ConnectPad() : DisconnectPad();
        RunFrames(2);
        EXPECT_TRUE(control->IsPaused()) << isPlugging;
        EXPECT_TRUE(control->IsExternalControllerConnected()) << isPlugging;
        control->ProcessOkButton(HeroControl::kResume);
        RunFrames();
    }
}

TEST_F(HeroTest, RestartPutsBackWhatTheStageBeganWith)
{
    settings.SetString(PrefKey::SCORE, "1200");
    Fly({{PrefKey::LIFECOUNT, 1}, {PrefKey::BOMBCOUNT, 2}});
    hud->SetBombCount(0, false);
    hero->Hit(kEnemyBullet);
    RunFrames(100);
    // The fall has 22 frames left when restart is chosen, so its end comes within the next 50. It
    // must neither turn the menu into the game over form nor hold up the change of scene.
    control->CoopPause();
    control->ProcessOkButton(HeroControl::kRestart);
    RunFrames(50);
    EXPECT_EQ(Find<PauseMenu>("PauseMenu")->GetPauseType(), PauseMenu::kPauseForm) << "the fall reopened it";
    EXPECT_EQ(RunUntil([&] { return !hero; }), 122 - 50);
    EXPECT_EQ(world.SceneName(), "gameScene");
    EXPECT_EQ(settings.GetInt(PrefKey::LIFECOUNT), 1);
    EXPECT_EQ(settings.GetInt(PrefKey::BOMBCOUNT), 2);
    EXPECT_EQ(settings.GetString(PrefKey::SCORE), "1200");
}

TEST_F(HeroTest, BossRushHoldsFireAndRestartsFromNothing)
{
    settings.SetString(PrefKey::SCORE, "1200");
    LoadPlay({{PrefKey::GAMEMODE, EnvValue::GAME_MODE_BOSSRUSH}, {PrefKey::LIFECOUNT, 1}}, "bossRush");
    // LoadPlay is used directly here, so `control` is looked up by hand. Unlike in the normal
    // game, the restart ignores the 1 life and the score of 1200 that the stage was loaded with.
    control = Find<HeroControl>("Hero");
    EXPECT_FALSE(control->GetShootKey());
    control->ProcessOkButton(HeroControl::kRestart);
    RunUntil([&] { return !control; });
    EXPECT_EQ(world.SceneName(), "bossRush");
    EXPECT_EQ(settings.GetInt(PrefKey::LIFECOUNT), 4);
    EXPECT_EQ(settings.GetString(PrefKey::SCORE), "0");
}

TEST_F(HeroTest, ExitStoresTheScoreAndLeavesNoPadHandlerBehind)
{
    Fly();
    Find<ScoreUI>("Score")->AddScore(700, false, false);
    control->ProcessOkButton(HeroControl::kExit);
    RunUntil([&] { return !hero; });
    EXPECT_EQ(world.SceneName(), "title");
    EXPECT_EQ(settings.GetString(PrefKey::SCORE), "700");
    // The ship is gone by now, and a pad handler still registered would run on a destroyed object.
    DisconnectPad();
    RunFrames(2);
}

} // namespace
} // namespace lf
