/*
 * Runs the play scene frame by frame and checks what the HUD shows, counts and stores: icons,
 * souls, graze rings, banners, sparks and the ship's hit point. A test loads a field or the full
 * play scene, triggers an effect through its component or a broadcast message, lets frames pass
 * and then reads positions, visibility or settings. Preferences and the co-op flag are put in
 * place before loading. The expected numbers are mostly frame counts, so a change in an effect's
 * timing shows up here. The hit point tests go further and search the vertices of a painted frame,
 * where order in the list tells what covers what.
 */
#include "bullets/Target2D.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ScenePainter.h"
#include "player/Hero.h"
#include "player/hud/BreakSoulEffect.h"
#include "player/hud/GetGaugeEff.h"
#include "player/hud/GrazeGaugeUI.h"
#include "player/hud/GrazeUI.h"
#include "player/hud/InGameUI.h"
#include "player/hud/SecondCollectionUI.h"
#include "player/hud/SoulCollectDirection.h"
#include "player/hud/SoulCountUI.h"
#include "player/hud/SoulGetEffUnit.h"
#include "scenes/play/HudObjects.h"
#include "scoring/digits/NewNumbers.h"
#include "support/PlayTest.h"
#include "support/Reading.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace lf {
namespace {

class HudTest : public PlayTest {
protected:
    InGameUI& Hud() { return *Find<InGameUI>("InGameUI"); }
    SoulCountUI& Souls() { return *Find<SoulCountUI>("SoulCount"); }
    // The count is written through the NewNumbers component of the same object that Souls() reads,
    // so it takes effect without any of the rules that StartSoulCollect applies.
    void SetSouls(std::uint64_t count) { Find<NewNumbers>("SoulCount")->SetCount(count); }

    // Icons on show are counted by the name they share with their template, across the whole
    // world. In co-op the result is therefore the sum of both players' icons.
    long Shown(const Template& icon) const
    {
        return std::ranges::count_if(world.Objects(), [&](const auto& object) {
            return object->IsActive() && object->name == icon.name;
        });
    }
};

TEST_F(HudTest, TheStockIsCountedOutOneIconAtATime)
{
    // Both values lie outside what a stage may start with: 0 lives come out as 4 and 99 bombs as
    // 6.
    BeginLoading({{PrefKey::LIFECOUNT, 0}, {PrefKey::BOMBCOUNT, 99}});
    RunFrames(45);
    // The count-out is sampled at frames 45, 55 and 175 and gives 0, 1 and 4 life icons, so they
    // neither appear at once nor all together.
    EXPECT_EQ(Shown(Hud().m_life), 0);
    RunFrames(10);
    EXPECT_EQ(Shown(Hud().m_life), 1);
    RunFrames(120);
    EXPECT_EQ(Shown(Hud().m_life), 4) << "nobody starts a stage dead";
    EXPECT_EQ(Shown(Hud().m_bomb), 6);
    EXPECT_EQ(Hud().GetBombCount(), 6);
}

TEST_F(HudTest, EachPlayersCountsAreCappedShownAndStored)
{
    EnvValue::IS_COOP_MODE = true;
    // The stored -3 has to read back as 0, which is also why the second ship adds no life icons
    // further down.
    LoadEmptyField({{PrefKey::COOPLIFECOUNT, -3}});
    EXPECT_EQ(Hud().GetCoopLifeCount(), 0);
    // The flag chooses whose count is set: false writes LIFECOUNT, true COOPBOMBCOUNT. The 9 is
    // cut to 6 before it is stored.
    Hud().SetLifeCount(9, false);
    Hud().SetBombCount(1, true);
    EXPECT_EQ(settings.GetInt(PrefKey::LIFECOUNT), 6);
    EXPECT_EQ(settings.GetInt(PrefKey::COOPBOMBCOUNT), 1);
    // Each sum is the first player's icons plus the second's. The first player's bombs were not
    // touched and stand at 4, beside the single one just set for the other.
    EXPECT_EQ(Shown(Hud().m_life), 6 + 0);
    EXPECT_EQ(Shown(Hud().m_bomb), 4 + 1);
}

TEST_F(HudTest, OnlyTheDoorsThatLeaveTheSceneMoveDuringAPause)
{
    LoadEmptyField();
    const Transform& door = Hud().FindChild("leftBack")->transform;
    EXPECT_EQ(Hud().GetIngameUIState(), InGameUI::OPEN_DOOR);
    Broadcast(Message::OnPauseGame);
    // During a pause this call still changes the reported state to CLOSE_DOOR, yet the door stays
    // at -9.1. State and position have to be checked apart.
    Hud().MoveBackUI(InGameUI::kDoorsSlam, 0);
    RunFrames(20);
    EXPECT_EQ(Hud().GetIngameUIState(), InGameUI::CLOSE_DOOR);
    EXPECT_FLOAT_EQ(door.LocalPosition().x, -9.1f);
    // The game is still paused here, so reaching -5.8 shows that this kind of move runs on
    // regardless.
    Hud().MoveBackUI(InGameUI::kDoorsCloseToLeave, 0.1f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(door.LocalPosition().x, -5.8f);
}

TEST_F(HudTest, ThePauseButtonHidesWhileAPadIsConnected)
{
    LoadEmptyField();
    ConnectPad();
    RunFrames(2);
    EXPECT_FALSE(Hud().m_pauseBtn->IsActive());
    DisconnectPad();
    RunFrames(2);
    EXPECT_TRUE(Hud().m_pauseBtn->IsActive());
}

TEST_F(HudTest, SoulsDrainOnceTheHitGaugeHasRunOut)
{
    LoadEmptyField();
    SetSouls(100);
    for (int hit = 0; hit < 150; ++hit)
        Souls().AddHitGauge();
    // RunUntil gives the number of frames it ran. The first soul is lost on frame 103, although
    // 150 hits were added, one call after another, with no frame between them.
    EXPECT_EQ(RunUntil([&] { return Souls().GetCount() < 100; }), 3 + 100);

    // Putting the count back to 100 makes the measurements independent, also of the doubling that
    // StartSoulCollect has just done. Losing 10 in 10 frames is one soul a frame; the two kinds of
    // collection raise that to two and four.
    const auto lossInTenFrames = [&] {
        SetSouls(100);
        RunFrames(10);
        return 100 - Souls().GetCount();
    };
    EXPECT_EQ(lossInTenFrames(), 10u);
    Souls().StartSoulCollect(SoulCountUI::kSoulCollect);
    EXPECT_EQ(lossInTenFrames(), 20u);
    Souls().StartSoulCollect(SoulCountUI::kSecondCollect);
    EXPECT_EQ(lossInTenFrames(), 40u);
    Souls().SetAttackGauge(true);
    EXPECT_EQ(lossInTenFrames(), 0u);
    // The attack gauge has to be off again, or it alone would explain why nothing drains in the
    // pause.
    Souls().SetAttackGauge(false);
    Broadcast(Message::OnPauseGame);
    EXPECT_EQ(lossInTenFrames(), 0u);
}

TEST_F(HudTest, ACollectionDoublesTheSoulsAndTakesItsBonusBack)
{
    LoadEmptyField();
    // The bonuses add up over a run: 500 becomes 1000, a bonus of 500, and the two calls at 1300
    // together double it once to 2600, a bonus of 1300. Ending takes back 1800, so 3000 leaves
    // 1200. With 1799 the bonus no longer fits, and the result is 500 instead of a wrapped
    // unsigned number.
    const auto collectTwiceEndingAt = [&](std::uint64_t last) {
        SetSouls(500);
        Souls().StartSoulCollect(SoulCountUI::kSoulCollect);
        EXPECT_EQ(Souls().GetCount(), 1000u);
        SetSouls(1300);
        Souls().StartSoulCollect(SoulCountUI::kSecondCollect);
        Souls().StartSoulCollect(SoulCountUI::kSoulCollect);
        EXPECT_EQ(Souls().GetCount(), 2600u);
        SetSouls(last);
        Souls().EndSoulCollect();
        return Souls().GetCount();
    };
    EXPECT_EQ(collectTwiceEndingAt(3000), 1200u);
    EXPECT_EQ(collectTwiceEndingAt(1799), 500u);

    Souls().StartSoulCollect(SoulCountUI::kSoulCollect);
    // InitCount has to forget the bonus along with the count; the EndSoulCollect that follows must
    // find nothing to take back or restore.
    Souls().InitCount();
    Souls().EndSoulCollect();
    EXPECT_EQ(Souls().GetCount(), 0u) << "a continue must not bring the old souls back";
}

TEST_F(HudTest, TheStagesBestCountLeavesOutCollections)
{
    // The running total is kept as text, unlike the stage's best, which is a number. Saving adds
    // the best to it: 100 + 42 = 142.
    settings.SetString(PrefKey::SCOREITEMCOUNTALL, "100");
    LoadEmptyField();
    SetSouls(42);
    RunFrames(5);
    // This doubles 42 to 84, and the best must still be saved as 42.
    Souls().StartSoulCollect(SoulCountUI::kSoulCollect);
    RunFrames(5);
    Souls().SaveMaxSoulCount();
    EXPECT_EQ(settings.GetInt(PrefKey::SCOREITEMCOUNT), 42);
    EXPECT_EQ(settings.GetString(PrefKey::SCOREITEMCOUNTALL), "142");
}

TEST_F(HudTest, RingAndBarFollowTheRulesOfTheRun)
{
    // Only the first pair needs its type written out, as the second set of braces is converted to
    // it. The scene is loaded anew in each pass, so the references below must be fetched inside
    // the loop.
    for (const auto& [rule, fill] : {std::pair{0, 1.0f}, {1, 0.5f}}) {
        LoadPlay({{PrefKey::SOULGAUGEMODE, rule}, {PrefKey::SECOND_SOULCOL_GAUGE_MODE, rule}});
        GrazeUI& rings = *Find("Hero")->FindChild<GrazeUI>("GrazeUI");
        // The same 125 fills the ring under rule 0 and half of it under rule 1. The bar follows
        // with 512 and 256 of width, and the second bar is switched on for rule 1 alone.
        rings.SetGrazeGauge(125);
        EXPECT_FLOAT_EQ(rings.FindChild<Renderer>("GrazeProgress")->material.progress, fill);
        EXPECT_FLOAT_EQ(rings.m_grazeGaugeUI->grazeGauge->spriteSize.x, 512 * fill);
        EXPECT_EQ(rings.m_grazeGaugeUI->grazeGauge2->gameObject.IsActive(), rule == 1);
    }
}

TEST_F(HudTest, AFullGaugeBlinksUntilItIsSpent)
{
    LoadPlay();
    GrazeUI& rings = *Find("Hero")->FindChild<GrazeUI>("GrazeUI");
    const GameObject& ring = *rings.FindChild("SecondProgress");
    rings.ShowUI(true);
    rings.SetGrazeMaxEff(true);
    // The blink is nine frames lit and nine dark. Waiting for both changes leaves the ring drawn
    // when the effect is switched off.
    EXPECT_EQ(RunUntil([&] { return !IsDrawn(ring); }), 9);
    EXPECT_EQ(RunUntil([&] { return IsDrawn(ring); }), 9);
    rings.SetGrazeMaxEff(false);
    // The check comes before the frame in each round, so the ring is also tested right after the
    // switch. Thirty frames outlast a full blink of 18, so one that went on would be caught.
    for (int frame = 0; frame < 30; ++frame, RunFrames())
        ASSERT_TRUE(IsDrawn(ring));
}

TEST_F(HudTest, TheReadyLabelAndTheSoulBannerComeAndGo)
{
    LoadEmptyField();
    SoulCollectDirection& banner = *Find<SoulCollectDirection>("SoulCollectMode");
    const GameObject& ready = *banner.FindChild("soulcolReady");
    banner.StartSoulColReady();
    RunFrames(60);
    EXPECT_TRUE(IsDrawn(ready));
    EXPECT_FLOAT_EQ(ready.transform.Position().x, -0.92f);
    // At 230 frames after the start the label has moved on from its place at -0.92 to -6.27.
    RunFrames(170);
    EXPECT_FLOAT_EQ(ready.transform.Position().x, -6.27f);

    const GameObject& word = *banner.FindChild("soulPic");
    banner.StartSoulCollect();
    RunFrames(30);
    EXPECT_FLOAT_EQ(word.transform.Position().x, 0.16f);
    // The 30 frames already run are added to get the word's whole time on screen, 183 frames. Its
    // return to the rest position is looked for two frames later, not at the moment it disappears.
    EXPECT_EQ(30 + RunUntil([&] { return !IsDrawn(word); }), 1 + 101 + 81);
    RunFrames(2);
    EXPECT_EQ(word.transform.LocalPosition(), SoulCollectDirection::kSoulRest);
}

TEST_F(HudTest, EveryDarkFlashStopsShortOfBlack)
{
    LoadEmptyField();
    SoulCollectDirection& banner = *Find<SoulCollectDirection>("SoulCollectMode");
    const Renderer& overlay = *banner.FindChild<Renderer>("SoulColAlpha");
    // The second flash shows that the first left nothing behind that would change the peak.
    for (int flash = 0; flash < 2; ++flash) {
        banner.StartSoulFadeOut();
        float darkest = 0;
        // The condition doubles as a probe: it notes the overlay's alpha whenever it is asked, and
        // ends the wait once the overlay is disabled.
        RunUntil([&] {
            darkest = std::max(darkest, overlay.material.color.a);
            return !overlay.IsEnabled();
        });
        EXPECT_NEAR(darkest, 0.6f, 0.01f);
    }
}

TEST_F(HudTest, TheSecondBannerEndsByItselfOrAtASecondCall)
{
    LoadEmptyField();
    SecondCollectionUI& banner = *Find<SecondCollectionUI>("SecondCollectionUI");
    const GameObject& word = *banner.FindChild("mainPic");
    banner.StartSecondCollection();
    RunFrames(40);
    EXPECT_EQ(word.transform.Position().z, 0);
    EXPECT_EQ(banner.m_leftWing->spriteSize.x, 512);
    RunUntil([&] { return !IsDrawn(word); }, 100);
    EXPECT_EQ(word.transform.Position(), Vec3(0, 3.9f, -10));

    // The second call arrives while the first banner is running and ends it early: ten frames on,
    // the word is gone and the wing is back to zero width.
    banner.StartSecondCollection();
    banner.StartSecondCollection();
    RunFrames(10);
    EXPECT_FALSE(IsDrawn(word));
    EXPECT_EQ(banner.m_leftWing->spriteSize.x, 0);
}

TEST_F(HudTest, SparksEndOnTheirShip)
{
    EnvValue::IS_COOP_MODE = true;
    LoadEmptyField();
    const auto distance = [](const Component& spark, const char* ship) {
        return Length(spark.transform.Position() - Find(ship)->transform.Position());
    };

    BreakSoulEffect& burst = *Instantiate<BreakSoulEffect>(BreakSoulEffectTemplate());
    burst.gameObject.SetActive(true);
    burst.StartEffect(true);
    // The restart falls in the middle of the first burst. More than 80 further frames must follow,
    // which a burst that merely ran on would not give.
    RunFrames(50);
    burst.StartEffect(true);
    EXPECT_GT(RunUntil([&] { return !burst.gameObject.IsActive(); }, 130), 80) << "a restart begins afresh";
    EXPECT_LT(distance(burst, "CoopHero"), 0.25f);

    GetGaugeEff& gauge = *Find("Hero")->FindChild<GetGaugeEff>("GetGaugeEff");
    // The nine starts come one frame apart, so the sparks overlap. The 60 frames after them let
    // the last one arrive before the whole pool is inspected.
    for (int point = 0; point < 9; ++point, RunFrames())
        gauge.StartEffect();
    RunFrames(60);
    for (const Ref<SoulGetEffUnit>& spark : gauge.m_getEff) {
        EXPECT_FALSE(spark->gameObject.IsActive());
        // The distance is taken from a spark that is already inactive, so it tells where the spark
        // was when it ended.
        EXPECT_LT(distance(*spark, "Hero"), 0.25f);
    }
}

// The places at which a frame draws `ship`'s hit point in the field and over the bottom band, with how
// many of its corners are drawn at each. The point and the band are marked by colours that nothing else
// wears, so that their places in the frame's list show; the point has its own colour back afterwards.
struct PointSeen {
    int inField = 0;
    // The mean position of the corners counted, or zero if there were none; look at the count
    // before using it.
    Vec2 seenInField{};
    int overBand = 0;
    Vec2 seenOverBand{};
};

PointSeen PaintPoint(GameObject& ship)
{
    // These are the 8-bit forms of the two colours set just below and are compared exactly, so a
    // mark has to be changed in both places.
    constexpr std::array<std::uint8_t, 4> kPointMark{255, 0, 255, 255}, kBandMark{0, 255, 0, 255};
    Renderer& point = *ship.FindChild<Renderer>("HitPoint");
    const Color ownColor = std::exchange(point.material.color, {1, 0, 1, 1});
    Find("Bands")->FindChild<Renderer>("bottom")->material.color = {0, 1, 0, 1};

    ScenePainter painter;
    const auto& vertices = painter.Paint(1).vertices;
    const auto wears = [&](std::array<std::uint8_t, 4> mark) {
        return [mark](const DrawList::Vertex& vertex) { return vertex.color == mark; };
    };
    // Searching backwards finds the last corner of the band, and base() points just past it. If
    // that corner is number 40, the field part is 0 to 40 and whatever is painted over the band
    // starts at 41. Without a band, base() would equal begin(), which the next check rejects.
    const auto lastOfBand = std::find_if(vertices.rbegin(), vertices.rend(), wears(kBandMark)).base();
    EXPECT_NE(lastOfBand, vertices.begin());
    const auto centreOf = [&](auto from, auto to) {
        Vec2 sum{};
        int count = 0;
        for (auto vertex = from; vertex != to; ++vertex) {
            if (wears(kPointMark)(*vertex)) {
                sum += vertex->position;
                ++count;
            }
        }
        // With no marked corner the zero sum is returned as it is, which avoids a division by
        // zero.
        return std::pair(count, count ? sum / static_cast<float>(count) : sum);
    };
    PointSeen seen;
    std::tie(seen.inField, seen.seenInField) = centreOf(vertices.begin(), lastOfBand);
    std::tie(seen.overBand, seen.seenOverBand) = centreOf(lastOfBand, vertices.end());
    point.material.color = ownColor;
    return seen;
}

// Held down, a ship stops a step inside the bottom band; its hit point must still be drawn over the band,
// where the field's camera shows it, at either side and in the middle.
TEST_F(HudTest, TheHitPointShowsOverTheBottomBandWhereverTheShipStops)
{
    LoadEmptyField();
    GameObject& ship = *Find("Hero");
    // PaintPoint can only find a point that is being rendered, so a disabled renderer should fail
    // here and not as a missing vertex.
    ASSERT_TRUE(ship.FindChild<Renderer>("HitPoint")->IsEnabled());

    struct Case {
        Vec2 place;
        bool isUnderBand;
    };
    // Three places low in the band, at the left, middle and right, and one at -3.6 that is clear
    // of it and must not get a second point.
    for (const Case& c : {Case{{-4.87f, -5.29f}, true}, Case{{0, -5.29f}, true}, Case{{4.86f, -5.24f}, true},
                          Case{{0, -3.6f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.place.x << ", " << c.place.y);
        ship.transform.SetPosition({c.place, 0});
        const PointSeen seen = PaintPoint(ship);
        // The field's point is the yardstick for the one over the band, so without it the rest of
        // the case has no meaning.
        ASSERT_GT(seen.inField, 0);
        EXPECT_EQ(seen.overBand > 0, c.isUnderBand);
        if (seen.overBand > 0) {
            EXPECT_NEAR(seen.seenOverBand.x, seen.seenInField.x, 0.5f);
            EXPECT_NEAR(seen.seenOverBand.y, seen.seenInField.y, 0.5f);
        }
    }
}

// The point over the band says where a bullet would strike: a ship that cannot be hit, or is not yet in
// play, leaves it to the field, where the band hides it. Each ship is tried in the same spot, low in the
// band.
TEST_F(HudTest, TheHitPointShowsOverTheBandOnlyWhileItsShipCanBeHit)
{
    EnvValue::IS_COOP_MODE = true;
    LoadEmptyField();
    struct Case {
        const char* state;
        std::function<void(Ship&)> enter, leave;
    };
    // The flag is captured by value because the returned function is called long after this one
    // has ended.
    const auto setCollision = [](bool enabled) {
        return [enabled](Ship& ship) { ship.GetComponent<Target2D>()->EnableCollision(enabled); };
    };
    // The same ship passes through all the cases, so each `leave` has to undo its `enter`. The
    // shield is replaced by one of length 0 and gets two frames to run out.
    const Case kCases[] = {
        {"flying", [](Ship&) {}, [](Ship&) {}},
        // As in the death fall, and in the rise back until the ship is clear of the band.
        {"without a hit box", setCollision(false), setCollision(true)},
        {"shielded", [](Ship& ship) { ship.StartRoutine(ship.StartInvincible(220)); },
         [this](Ship& ship) {
             ship.StartRoutine(ship.StartInvincible(0));
             RunFrames(2);
         }},
    };
    for (const char* name : {"Hero", "CoopHero"}) {
        Ship& ship = *Find<Ship>(name);
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << name << " " << c.state);
            c.enter(ship);
            ship.transform.SetPosition({0.5f, -5.29f, 0});
            const PointSeen seen = PaintPoint(ship.gameObject);
            EXPECT_GT(seen.inField, 0);
            EXPECT_EQ(seen.overBand > 0, ship.CanBeHit());
            // This pins down CanBeHit itself. Otherwise the check above would also pass if drawing
            // and CanBeHit were wrong in the same way.
            EXPECT_EQ(ship.CanBeHit(), std::string_view(c.state) == "flying");
            c.leave(ship);
        }
    }

    // A stage's fly-in rises from under the band, before either ship is in play.
    Hero& hero = *Find<Hero>("Hero");
    // Called on the first hero, this sends both ships in, as the loop below checks for each.
    hero.StartFirstPos();
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        for (const char* name : {"Hero", "CoopHero"}) {
            // The ship has to be still this low, or the point would be missing merely because the
            // ship had left the band.
            ASSERT_LT(Find(name)->transform.Position().y, -5.25f);
            EXPECT_EQ(PaintPoint(*Find(name)).overBand, 0) << name << ", frame " << frame << " of the fly-in";
        }
    }
    // The fly-in must be over before the death is staged, so that the two do not mix.
    RunUntil([&] { return !hero.IsFlyingIn(); }, 300);

    // A real death: the point goes with the ship's hit box, and the fall is seen only in the field.
    hero.transform.SetPosition({0, -5.24f, 0});
    hero.StartDeadMotion();
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        EXPECT_EQ(PaintPoint(hero.gameObject).overBand, 0) << "frame " << frame << " of the fall";
    }
}

} // namespace
} // namespace lf
