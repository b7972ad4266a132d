// What surrounds the fights: the warning, the gauge, the magic circle and boss rush.

#include "bosses/BossTest.h"
#include "bosses/MagicCircle.h"
#include "bosses/forms/NormalForm.h"
#include "bosses/rush/BossRushManager.h"
#include "bosses/snake/Stage5BossManager.h"
#include "bosses/warning/NewWarningUI.h"
#include "core/audio/BGMPlayer.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/hud/InGameUI.h"

#include <cmath>

namespace lf {
namespace {

// Reads only the renderer's own enabled flag, so a picture on an inactive object can still count
// as shown; the rush test checks the object's activity as well. The result of the lookup is used
// at once, so the named object has to exist.
bool IsShown(std::string_view name)
{
    return Find<SpriteRenderer>(name)->IsEnabled();
}

struct WarningCase {
    Stage stage;
    float hp;
    // The first frame in which the gauge reads the boss's full points. The bar is still filling
    // then, and hits do not count yet.
    int spawnFrame;
    // The latest cue of every case, so it also sets how many frames the timeline runs.
    int fightFrame;
};

class WarningTimelineTest : public BossTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(WarningTimelineTest, GivesEveryCueOnItsFrame)
{
    const WarningCase& boss = GetParam();
    StartWarning(boss.stage);
    const Ref<InGameUI> hud = Find<InGameUI>("InGameUI");
    // The doors may stand open before the warning shuts them, so the opening counts only after a
    // closing. `ExpectTimeline` stops asking a cue once it has held, so the assignment in the
    // closing cue is not run again and the flag stays true.
    bool haveDoorsClosed = false;

    ExpectTimeline({
        {"pausing is forbidden", 1, [] { return Stored(PrefKey::BOSSWARNINGACTIVE) == 1; }},
        {"doors close", 153,
         [&] { return haveDoorsClosed = hud->GetIngameUIState() == InGameUI::CLOSE_DOOR; }},
        {"doors open", 458,
         [&] { return haveDoorsClosed && hud->GetIngameUIState() == InGameUI::OPEN_DOOR; }},
        {"backing", 538, [] { return IsShown("bossinBack"); }},
        {"panel 0", 539, [] { return IsShown("bossin0"); }},
        {"panel 1", 571, [] { return IsShown("bossin1"); }},
        {"panel 2", 602, [] { return IsShown("bossin2"); }},
        {"panel 3", 633, [] { return IsShown("bossin3"); }},
        {"gauge starts", boss.spawnFrame, [&] { return gauge->GetBossHp() == boss.hp; }},
        {"hero may shoot", 720, [&] { return hero->control->GetShootKey(); }},
        {"pausing is allowed", 754, [] { return Stored(PrefKey::BOSSWARNINGACTIVE) == 0; }},
        {"fight", boss.fightFrame, [&] { return !warning->isStart; }},
    });

    EXPECT_FALSE(FindOfType<NewWarningUI>());
    EXPECT_FALSE(IsShown("bossin3") || IsShown("BossPic") || IsShown("flash"));
    // The fight has to be real and not just announced: the boss must fire within 200 frames of the
    // warning's end.
    EXPECT_GT(CountFired(200), 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, WarningTimelineTest,
                         testing::Values(WarningCase{kGatekeeper, 11000, 719, 900},
                                         WarningCase{kTiger, 20000, 633, 1340},
                                         WarningCase{kSpider, 27000, 427, 900},
                                         WarningCase{kThreeHeaded, 32000, 427, 900},
                                         WarningCase{kSnake, 47000, 427, 1020}));

// The talisman fades out and in three times, a heartbeat with each return, and stays shown until the
// banner is hidden: 0.3 s later its light and text begin to fade, and its clouds and veil a frame after.
TEST_F(BossTest, WarningTextThrobsThriceAndHidesWithTheBanner)
{
    StartWarning(kSpider);
    // The banner is looked up once frame 1 has run, which is why the loop below counts from 2.
    RunFrames();
    const Ref<NewWarningUI> banner = FindOfType<NewWarningUI>();
    const Ref<SpriteRenderer> text = banner->m_warningText->GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> veil = banner->m_fadeOut->GetComponent<SpriteRenderer>();
    std::vector<std::pair<int, int>> turns; // the frame and the way in which the text's fade sets out
    int way = 0;
    float alpha = text->color.a;
    int veilFade = 0;
    for (int frame = 2; frame <= 460; ++frame) {
        const float veilBefore = veil->color.a;
        RunFrames();
        const float now = text->color.a;
        const int nowWay = now > alpha ? 1 : now < alpha ? -1 : 0;
        // A turn is noted only when the direction differs from the last one seen. Frames of level
        // alpha leave `way` alone, so the rest between the rise at 368 and the last fade at 446
        // adds no entry.
        if (nowWay != 0 && nowWay != way)
            turns.emplace_back(frame, nowWay);
        if (nowWay != 0)
            way = nowWay;
        alpha = now;
        // Keeps the first frame in which the veil grows fainter; its earlier darkening is passed
        // over.
        if (veilFade == 0 && veil->color.a < veilBefore)
            veilFade = frame;
    }
    // Shown at frame 1, the banner strikes at frame 120, 1.98 s on; each fade shows a frame after it
    // begins. The banner is hidden at frame 427.
    const std::vector<std::pair<int, int>> expected{{163, -1}, {204, 1}, {245, -1}, {286, 1},
                                                    {327, -1}, {368, 1}, {446, -1}};
    // The six throbbing fades set out 41 frames apart, from 163 to 368.
    EXPECT_EQ(turns, expected);
    EXPECT_EQ(veilFade, 447);
}

TEST_F(BossTest, PauseHoldsTheWarningAndTheTigerButNotTheTitlePanels)
{
    StartWarning(kTiger);
    // Stops between panel 0, due at frame 539, and panel 1, due at 571. The tiger's form already
    // exists, though its gauge starts only at 633.
    RunFrames(540);
    const Ref<NormalForm> tiger = FindOfType<NormalForm>();
    const Vec3 waitingPlace = tiger->transform.Position();
    // The message is broadcast directly, at a frame where BOSSWARNINGACTIVE is still 1.
    Pause();
    RunFrames(1000);
    // Panels and gauge run on through the pause: the gauge is due 93 frames into it and the flag
    // is cleared 214 frames into it, both well within the 1000.
    EXPECT_EQ(Stored(PrefKey::BOSSWARNINGACTIVE), 0);
    EXPECT_EQ(gauge->GetBossHp(), 20000);
    EXPECT_EQ(tiger->transform.Position(), waitingPlace);
    EXPECT_FALSE(IsHittable(*tiger));

    Resume();
    // The 1000 paused frames do not count towards the fight: after frame 540 there are still 800
    // to go.
    ExpectTimeline({{"fight", 1340 - 540, [&] { return !warning->isStart; }}});
    EXPECT_EQ(tiger->transform.Position(), Vec3(0.03f, 4.01f, 0));
    EXPECT_TRUE(IsHittable(*tiger));
}

TEST_F(BossTest, WarningForAnUnknownStageEndsWithNoFight)
{
    LoadEmptyField();
    FindCast();
    // Set after the field has loaded, and the warning is started directly, so only the warning
    // meets the number that has no boss.
    CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, 7);
    warning->StartWarning();
    ExpectTimeline({{"end", 720, [&] { return !warning->isStart; }}});
    EXPECT_EQ(gauge->GetBossHp(), 0);
}

TEST_F(BossTest, GaugeDropsHitsWhileItFillsAndDiesOnlyBelowZero)
{
    LoadEmptyField();
    FindCast();
    gauge->StartProgress(1000);
    Pause();
    // One frame short of full, so the 600 points are dropped. The game is paused throughout, which
    // shows that the gauge fills during a pause.
    RunFrames(kFillFrames - 1);
    gauge->SetBossHpGauge(600);
    EXPECT_EQ(gauge->GetBossHPPer(), 100);

    RunFrames();
    // A full bar, 712 units, reaches from the marker's place at 0 % to its place at 100 %.
    const GameObject& bar = *gauge->gameObject.FindChild("BossHPBar");
    // The corners are relative to the bar, so its own position is added to compare them with the
    // marker's places.
    const auto [left, right] = std::ranges::minmax(bar.GetComponent<MeshRenderer>()->mesh.vertices, {},
                                                   [](const Vertex& corner) { return corner.position.x; });
    EXPECT_NEAR(bar.transform.LocalPosition().x + left.position.x, -4.15f, 1e-3);
    EXPECT_NEAR(bar.transform.LocalPosition().x + right.position.x, 3.4f, 1e-3);

    gauge->SetBossHpGauge(600);
    // 600 of 1000 points are gone, so the marker stands at 40 % of the way from -4.15 to 3.4:
    // -4.15 + 0.4 * 7.55 = -1.13.
    EXPECT_NEAR(gauge->bossHpPoint->transform.LocalPosition().x, -1.13f, 1e-4);
    gauge->SetBossHpGauge(400);
    // Exactly 0 points are left here, and the boss still lives; the next 0.1 takes it below, and
    // the reading is then held at 0.
    EXPECT_FALSE(gauge->IsDead());
    gauge->SetBossHpGauge(0.1f);
    EXPECT_TRUE(gauge->IsDead());
    EXPECT_EQ(gauge->GetBossHp(), 0);

    // Set before the gauge starts, as the co-op mode raises the starting points by half, from
    // 20000 to 30000. The new start also clears the death.
    EnvValue::IS_COOP_MODE = true;
    gauge->StartProgress(20000);
    EXPECT_FALSE(gauge->IsDead());
    EXPECT_EQ(gauge->GetBossHp(), 30000);
}

class MagicCircleTest : public BossTest {
protected:
    MagicCircleTest()
    {
        LoadEmptyField();
        FindCast();
        // The gauge has to be full before a test begins, or the hits that set the circle's colour
        // would be dropped.
        gauge->StartProgress(1000);
        RunFrames(kFillFrames);
        GameObject& object = NewObject("Circle");
        sprite = object.AddComponent<SpriteRenderer>();
        circle = object.AddComponent<MagicCircle>();
    }

    float Size() const { return circle->transform.LocalScale().x; }

    Ref<SpriteRenderer> sprite;
    Ref<MagicCircle> circle;
};

TEST_F(MagicCircleTest, SwellsSettlesAndReopensRedOnceTheBossIsWounded)
{
    EXPECT_FALSE(circle->gameObject.IsActive());
    // Leaves exactly half of the 1000 points, which does not yet redden the circle; the single
    // point taken later, leaving 499, does.
    gauge->SetBossHpGauge(500);
    circle->StartMagicCircle(0, 1.2f, 2);
    RunFrames(100);
    // Growing by 0.02 a frame, the circle reaches 2 in 100 frames and needs 40 more to settle at
    // 1.2. The tolerance is one such step and a little over.
    EXPECT_NEAR(Size(), 2, 0.021);
    RunFrames(100);
    EXPECT_NEAR(Size(), 1.2f, 0.021);
    EXPECT_EQ(sprite->material.color, Color{});

    gauge->SetBossHpGauge(1);
    circle->StartMagicCircle(0, 1.5f, 2);
    RunFrames(70);
    // Shrinking from 1.2 takes about 60 frames, so at 70 the circle is closed and waiting to
    // reopen.
    EXPECT_LE(Size(), 0);
    RunFrames(200);
    EXPECT_NEAR(Size(), 1.5f, 0.021);
    EXPECT_EQ(sprite->material.color, (Color{1, 0, 0, 1}));
}

TEST_F(MagicCircleTest, ClosesEvenWhileItIsStillGrowing)
{
    circle->StartMagicCircle(0, 1.2f, 2);
    RunFrames(50);
    circle->StopMagicCircle();
    // Fifty frames of growth take fifty to undo, and one more is allowed for the object to be
    // switched off.
    RunFrames(51);
    EXPECT_FALSE(circle->gameObject.IsActive());
}

// Closed while it settles, it shrinks twice as fast until it would have rested. Closed, it neither
// shrinks nor turns while it waits to reopen.
TEST_F(MagicCircleTest, AReopenedCircleWaitsStillAtTheSizeAtWhichItClosed)
{
    circle->StartMagicCircle(0, 1.2f, 2);
    // A hundred frames of growth and ten of settling leave the size near 1.8.
    RunFrames(110);
    const float settling = Size();
    EXPECT_LT(settling, 2);
    circle->StartMagicCircle(0, 1.2f, 2);
    // At 0.02 a frame, 1.8 would take 90 frames. With the settling still running for about 30
    // frames, 1.2 goes in that time and the other 0.6 in 30 more, some 60 in all.
    EXPECT_LT(RunUntil([&] { return Size() <= 0; }, 100), std::ceil(settling / 0.02f));
    const float closed = Size();
    const float turn = circle->transform.LocalRotation().EulerAngles().z;
    RunFrames(15);
    EXPECT_EQ(Size(), closed);
    EXPECT_EQ(circle->transform.LocalRotation().EulerAngles().z, turn);
    // Unlike a stopped circle, one that is to reopen stays active while it waits.
    EXPECT_TRUE(circle->gameObject.IsActive());
    RunFrames(200);
    EXPECT_NEAR(Size(), 1.2f, 0.021);
}

TEST_F(BossTest, FinishingTheGameEarnsAchievementsByModeHeroAndContinues)
{
    const struct {
        int mode, hero, difficulty, continues;
        std::vector<int> earned;
    } runs[] = {
        {0, 1, 0, 0, {11, 14, 16}}, {0, 0, -1, 1, {10}}, {5, 0, -1, 0, {12, 15, 17}},
        {5, 1, 0, 0, {12, 16, 18}}, {1, 0, 1, 0, {13}},  {3, 0, -1, 0, {15}},
    };
    // Each run stores all four values, so nothing carries over from the run before. The lists are
    // compared in order as well as in content.
    for (const auto& run : runs) {
        CustomPlayerPrefs::SetInt(PrefKey::GAMEMODE, run.mode);
        CustomPlayerPrefs::SetInt(PrefKey::HEROINDEX, run.hero);
        CustomPlayerPrefs::SetInt(PrefKey::DIFFICULT, run.difficulty);
        CustomPlayerPrefs::SetInt(PrefKey::CONTINUESUSED, run.continues);
        EXPECT_EQ(Stage5BossManager::EarnedAchievements(), run.earned);
    }
}

TEST_F(BossTest, RestartedRushForgetsTheBossReachedBeforeAnyoneReadsIt)
{
    // The stored values are those of a run that had reached the fourth boss with one life left.
    // Music, bullets and lives must all show the fresh start, so the reset has to come before any
    // of them reads the store.
    LoadPlay({{PrefKey::STAGENUM, 3}, {PrefKey::LIFECOUNT, 1}}, "bossRush");
    FindCast();
    const Ref<BGMPlayer> music = Find<BGMPlayer>("BGMPlayer");
    EXPECT_EQ(music->m_nowPlayBGM->gameObject.name, music->m_stageBGM[0].name);
    EXPECT_EQ(bullets->stageNum, 0);
    EXPECT_EQ(Find<InGameUI>("InGameUI")->GetLifeCount(), 4);
}

// Every later boss is called while the game is paused, so that its manager never hears the pause begin.
TEST_F(BossTest, RushLeadsThroughAllFiveBossesToTheCredits)
{
    LoadPlay({}, "bossRush");
    FindCast();
    RunUntil([] { return Find<InGameUI>("InGameUI")->GetIngameUIState() == InGameUI::OPEN_DOOR; });
    ExpectTimeline({{"first warning", 363, [&] { return warning->isStart; }}});

    const Ref<BossRushManager> rush = FindOfType<BossRushManager>();
    const Ref<BGMPlayer> music = Find<BGMPlayer>("BGMPlayer");
    for (int stage = kGatekeeper; stage <= kSnake; ++stage) {
        SCOPED_TRACE(stage);
        RunToFight();
        EXPECT_EQ(Stored(PrefKey::STAGENUM), stage);
        // Each boss beaten adds a life and a bomb up to six, so the five fights begin with 4, 5,
        // 6, 6 and 6.
        EXPECT_EQ(Stored(PrefKey::LIFECOUNT), std::min(4 + stage, 6));
        EXPECT_EQ(Stored(PrefKey::BOMBCOUNT), std::min(4 + stage, 6));
        // There are backdrops for the first four bosses only. In the snake's fight no index
        // matches, so all four must be gone or hidden; a missing one ends the test before it is
        // dereferenced.
        for (int i = 0; i < kSnake; ++i) {
            const auto backdrop = rush->m_bossBackArray[i];
            EXPECT_EQ(backdrop && backdrop->gameObject.IsActive() && IsShown(backdrop->gameObject.name),
                      i == stage);
        }
        EXPECT_GT(CountFired(200), 0);
        EmptyGauge();
        // The gauge comes back to life for the awakened form. Only its second emptying ends the
        // stage.
        RunUntil([&] { return !gauge->IsDead(); });
        EXPECT_GT(CountFired(500), 0);
        EmptyGauge();
        if (stage == kSnake)
            break;
        if (stage != kGatekeeper)
            Pause();
        RunUntil([&] { return warning->isStart; });
        // The snake comes on to the music of the three-headed boss's stage.
        EXPECT_EQ(music->m_nowPlayBGM->gameObject.name, music->m_stageBGM[std::min(stage + 1, 3)].name);
        // The next boss must hold its fire while its warning begins.
        EXPECT_EQ(CountFired(100), 0);
        Resume();
    }
    RunUntil([] { return ActiveSceneName() == "credits"; });
}

TEST_F(BossTest, RushPastItsLastBossFadesToTheResult)
{
    LoadPlay({}, "bossRush");
    const Ref<BossRushManager> rush = FindOfType<BossRushManager>();
    // Starting the next fight from the snake's number steps past the last boss. That leads to the
    // result, whereas beating the snake in play leads to the credits.
    rush->m_stageNum = kSnake;
    rush->StartNextBossFight();
    ExpectTimeline({{"result", 182, [] { return ActiveSceneName() == "result"; }}});
}

} // namespace

} // namespace lf
