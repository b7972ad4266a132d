/*
 * Builds the display at the screen's edges, and the rings, sparks and burst that go with a ship.
 * The ships come first: `AddHud` looks them up by name and hands each gauge to its ship's
 * `GrazeUI`, so `AddGrazeUI` must have run on them by then. Bands, soul count, scores and doors
 * are the same in both modes; after them `EnvValue::IS_COOP_MODE` picks the counters. The
 * `InGameUI` on the doors collects the results: the score, the pause button and the templates for
 * life and bomb icons.
 */
#include "scenes/play/HudObjects.h"

#include "core/EnvValue.h"
#include "core/sprites/Sprite_.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "player/hud/BreakSoulEffect.h"
#include "player/hud/CiclularProgress.h"
#include "player/hud/GetGaugeEff.h"
#include "player/hud/GrazeGaugeUI.h"
#include "player/hud/GrazeUI.h"
#include "player/hud/HitPointOverBand.h"
#include "player/hud/InGameUI.h"
#include "player/hud/SoulCountUI.h"
#include "player/hud/SoulGetEffUnit.h"
#include "player/ship/Ship.h"
#include "scenes/common/Digits.h"
#include "scenes/common/FindBuilt.h"
#include "scenes/play/HudBar.h"
#include "scenes/play/PopUpTemplates.h"
#include "scoring/ScoreUI.h"
#include "scoring/digits/HighScore.h"

namespace lf {
namespace {

// It shares a layer with the soul mode banners, but at -10 it stays behind their 0 and 1.
constexpr Sorting kShade{SortingLayer::Banners, -10};
// Within the `Hud` layer a higher order covers a lower one: first the bands, then labels, icons
// and gauge backs, then the bars, and last the hit points.
constexpr Sorting kBand{SortingLayer::Hud, 0};
constexpr Sorting kOnBand{SortingLayer::Hud, 1};
constexpr Sorting kOnTop{SortingLayer::Hud, 2};
constexpr Sorting kOverBand{SortingLayer::Hud, 3};

constexpr float kHalfBar = 2.56f;
constexpr float kBottomBandY = -4.08f; // the middle of what shows of it

// The top band

constexpr float kScoreY = 6.68f;
constexpr float kScorePitch = 0.185f;
constexpr float kScoreEdgeX = 4.03f; // the middle of the outermost digit

void AddBands()
{
    GameObject& bands = NewUIObject("Bands");
    AddSpriteChild(bands, "shade", "hud/edge_shade", {0, 1.25f, 0}, kShade);
    AddSpriteChild(bands, "top", "hud/band_top", {0, 6.9f, 0}, kBand);
    const SpriteRenderer& bottom = AddSpriteChild(bands, "bottom", "hud/band_bottom", {0, -4.25f, 0}, kBand);
    AddSpriteChild(bands, "scoreLabel", "hud/label_score", {-3.65f, 6.98f, 0}, kOnBand);
    AddSpriteChild(bands, "bestLabel", "hud/label_best", {3.65f, 6.98f, 0}, kOnBand);

    // A ship held down dips a little into the band; its hit point must still be seen.
    HitPointOverBand& points = bands.AddComponent<HitPointOverBand>();
    points.SortAs(kOverBand.layer, kOverBand.order);
    // The hit points belong to the field and the band to the UI camera, so the component is given
    // both cameras.
    points.fieldCamera = FindBuilt<Camera>("Main Camera");
    points.ownCamera = FindBuilt<Camera>("UICamera");
    // The band's upper edge is the picture's top, measured from its pivot, plus the object's
    // height. Without a picture `bandTop` keeps its default.
    if (bottom.material.picture)
        points.bandTop = bottom.transform.Position().y + bottom.material.picture->bounds.Max().y;
    // Both ships are looked up in solo play too, so "CoopHero" and its "HitPoint" child have to
    // exist in either mode.
    for (const char* name : {"Hero", "CoopHero"}) {
        const Ref<GameObject> ship = FindBuilt(name);
        points.points.push_back({ship->GetComponent<Ship>(), ship->FindChild<SpriteRenderer>("HitPoint")});
    }
}

ScoreUI& AddScores()
{
    GameObject& best = NewUIObject("HighScore", {kScoreEdgeX, kScoreY, 0});
    AddScoreDigits(best, {.pitch = kScorePitch, .color = Palette::OldBone});
    best.AddComponent<HighScore>();

    // The score mirrors the best, which has its units at the right edge. Here the leftmost digit
    // has to land on -4.03, so the units stand one pitch further right for each digit after the
    // first. With eight digits, for example, that would be -4.03 + 7 * 0.185 = -2.735.
    const float unitsX = -kScoreEdgeX + kScorePitch * (DigitRow::kScoreLength - 1);
    GameObject& score = NewUIObject("Score", {unitsX, kScoreY, 0});
    AddScoreDigits(score, {.pitch = kScorePitch, .color = Palette::White});
    ScoreUI& scoreUI = score.AddComponent<ScoreUI>();
    scoreUI.scoreItemScore = CoinPopUpTemplate();
    scoreUI.deadEnemyScore = KillPopUpTemplate();
    return scoreUI;
}

// The soul beside the count, in a haze that swells with each collection.
ParticleSystem& AddSoulFlame()
{
    GameObject& soul = NewUIObject("SoulIcon", {-0.72f, 6.87f, 0});
    AddSprite(soul, "hud/soul", kOnTop);
    ParticleSystem& haze = soul.AddChild("haze", {0, -0.06f, 0}).AddComponent<ParticleSystem>();
    // One order below the icon, so that the haze glows from behind the soul.
    haze.SortAs(kOnBand.layer, kOnBand.order);
    haze.material = {.picture = FindPicture("effects/glow"), .blend = Blend::Add};
    haze.startColor = Palette::Foil.WithAlpha(0.3f);
    haze.style = {.rate = 10,
                  .lifetime = 0.8f,
                  .area = {0.05f, 0.03f},
                  .velocity = {0, 0.25f},
                  .size = 0.32f,
                  .endSize = 0.5f,
                  .fadeIn = 0.3f};
    return haze;
}

void AddSoulCount()
{
    GameObject& gauge = NewUIObject("HitGauge", {0, 6.53f, 0});
    // The scale also shrinks the children's offsets, so the bar still starts at `-kHalfBar`. When
    // full it is seen 5.12 * 0.36 = 1.84 wide, from -0.92 to 0.92.
    gauge.transform.SetLocalScale(0.36f);
    AddSprite(gauge, "hud/hit_gauge_back", kOnBand);
    AddHudBar(gauge, "soulGaugeHit", "hud/hit_gauge", {-kHalfBar, 0}, kOnTop);

    GameObject& count = NewUIObject("SoulCount", {-0.3f, 6.86f, 0});
    AddNewNumbers(count, DigitAlign::Left, {.pitch = 0.24f, .color = Color::Hex(0xffdf7e)});
    count.AddComponent<SoulCountUI>().m_soulAniParticle = AddSoulFlame();
}

// The bottom band

// Where one bar appears on the UI camera.
struct BarPlace {
    Vec2 centre;
    // Set on the gauge's back, and through it on the bar, which is its child.
    Vec2 scale;
};

// The bar hangs in its back, so one scale fits both and they stay aligned. In solo play a full bar
// is 1.84 wide and, centred on -3.15, runs from -4.07 to -2.23.
Sprite_& AddGaugeBar(GameObject& gauge, float gaugeX, std::string backName, std::string_view picture,
                     BarPlace place)
{
    // The place counts from the camera's origin but the child from its gauge, so `gaugeX` is taken
    // off again. For a gauge at -1, a bar wanted at -3 gets -2.
    const Vec3 position{place.centre.x - gaugeX, place.centre.y, 0};
    GameObject& back =
        AddSpriteChild(gauge, std::move(backName), "hud/gauge_back", position, kOnBand).gameObject;
    back.transform.SetLocalScale({place.scale, 1});
    return AddHudBar(back, "bar", picture, {-kHalfBar, 0}, kOnTop);
}

// `gaugeX` is where the object itself stands once it has started.
GrazeGaugeUI& AddGaugeBars(std::string name, std::string_view shipName, float gaugeX, BarPlace soul,
                           BarPlace second)
{
    GameObject& object = NewUIObject(std::move(name), {gaugeX, 0, 0});
    GrazeGaugeUI& gauge = object.AddComponent<GrazeGaugeUI>();
    gauge.grazeGauge = AddGaugeBar(object, gaugeX, "gaugeBack", "hud/soul_gauge", soul);
    gauge.grazeGauge2 = AddGaugeBar(object, gaugeX, "gauge2Back", "hud/second_gauge", second);
    // From here on the ship's rings know their bars. This needs a ship that already has its
    // "GrazeUI" child.
    FindBuilt(shipName)->FindChild<GrazeUI>("GrazeUI")->m_grazeGaugeUI = gauge;
    return gauge;
}

// No object is made yet. The lambda keeps the `picture` pointer itself and reads it at each build,
// so the text has to outlive the template, as a string literal does.
Template IconTemplate(const char* picture, Vec3 offset = {}, float scale = 1)
{
    return {.name = picture, .build = [=](GameObject& root) {
                root.SetLayer(ObjectLayer::UI);
                AddSpriteChild(root, "picture", picture, offset, kOnBand).transform.SetLocalScale(scale);
            }};
}

void AddSoloCounters(InGameUI& hud)
{
    // Both bars share their middle at x -3.15. The lower one is about half as thick, 0.22 against
    // 0.4.
    AddGaugeBars("GrazeGauge", "Hero", 0, {{-3.15f, -4.04f}, {0.36f, 0.4f}},
                 {{-3.15f, -4.24f}, {0.36f, 0.22f}});
    AddSprite(NewUIObject("Flourish", {2.85f, kBottomBandY, 0}), "hud/flourish", kOnBand);
    hud.m_life = IconTemplate("hud/life");
    hud.m_bomb = IconTemplate("hud/bomb");
}

constexpr float kCoopIconPitch = 0.235f;
constexpr float kCoopIconY = -3.99f;
constexpr float kCoopBarY = -4.26f;

// Co-op's four rows are twice as wide as the screen. Their pictures hang far enough behind the band for
// perspective to bring each row down to `kCoopIconPitch`, with its first icon seen at `firstX`.
Template CoopIconTemplate(const char* picture, InGameUI::RowPlace row, float firstX)
{
    constexpr float kSoloPitch = InGameUI::kSoloBombs.step;
    // Icons shrink in the same ratio as the gaps between them, so a co-op row looks like a smaller
    // solo row.
    constexpr float kSeenScale = kCoopIconPitch / kSoloPitch;
    // How many times farther from the eye than the plane z = 0 the picture has to be. A step of
    // 0.47 would give 2, since at twice the distance it is seen as 0.235.
    const float remoteness = std::abs(row.step) / kCoopIconPitch;
    // Read once, while the template is made, so the UI camera must already stand in its final
    // place.
    const Vec3 eye = FindBuilt("UICamera")->transform.Position();
    const Picture* icon = FindPicture(picture);
    // The middle of the icon, not its pivot, has to be seen at `firstX`, so the shrunken distance
    // between the two is taken off. A missing picture counts as centred on its pivot.
    const Vec3 seenPivot{Vec2(firstX, kCoopIconY) - (icon ? icon->bounds.Centre() : Vec2()) * kSeenScale, 0};
    // Following the line from the eye through `seenPivot` leaves the seen place unchanged, and
    // scaling by the same factor leaves the seen size unchanged. `Lerp` has to run on past its end
    // point for this, as `remoteness` exceeds 1. Taking off `row.first` makes the sum come out
    // right for a copy that stands at `row.first`.
    return IconTemplate(picture, Lerp(eye, seenPivot, remoteness) - Vec3(row.first, 0),
                        kSeenScale * remoteness);
}

// One player's half of the band: a badge, the lives over the soul gauge and the bombs over the second gauge.
struct CoopHalf {
    float badgeX, livesX, bombsX; // their middles

    // From the middle of a row of six icons to the middle of either end icon: 2.5 * 0.235 =
    // 0.5875.
    static constexpr float kHalfRow = kCoopIconPitch * 2.5f;

    // A full bar is seen 5.12 * 0.245 = 1.25 wide, a little more than the 1.175 between the end
    // icons above it.
    static BarPlace BarUnder(float x) { return {{x, kCoopBarY}, {0.245f, 0.24f}}; }
    void AddBadge(const char* picture) const
    {
        AddSprite(NewUIObject("Badge", {badgeX, kBottomBandY, 0}), picture, kOnBand)
            .transform.SetLocalScale(0.9f);
    }
};

void AddCoopCounters(InGameUI& hud)
{
    constexpr CoopHalf one{.badgeX = -4.0f, .livesX = -2.98f, .bombsX = -1.5f};
    one.AddBadge("hud/label_1p");
    AddGaugeBars("GrazeGauge", "Hero", GrazeGaugeUI::kCoopX, one.BarUnder(one.livesX),
                 one.BarUnder(one.bombsX));
    // Player 1's lives begin at the right end of their row, at -2.98 + 0.5875 = -2.3925. The other
    // three rows begin at the left end, as the bombs below do at -2.0875.
    hud.m_life = CoopIconTemplate("hud/life", InGameUI::kPlayer1Lives, one.livesX + one.kHalfRow);
    hud.m_bomb = CoopIconTemplate("hud/bomb", InGameUI::kPlayer1Bombs, one.bombsX - one.kHalfRow);

    constexpr CoopHalf two{.badgeX = 0.42f, .livesX = 1.42f, .bombsX = 2.9f};
    two.AddBadge("hud/label_2p");
    // The second player's gauge keeps its object at 0, so its bars need no shift. It alone is
    // marked as the co-op gauge.
    AddGaugeBars("CoopGrazeGauge", "CoopHero", 0, two.BarUnder(two.livesX), two.BarUnder(two.bombsX))
        .isCoopGauge = true;
    hud.m_coopLife = CoopIconTemplate("hud/life", InGameUI::kPlayer2Lives, two.livesX - two.kHalfRow);
    hud.m_coopBomb = CoopIconTemplate("hud/bomb", InGameUI::kPlayer2Bombs, two.bombsX - two.kHalfRow);
}

InGameUI& AddDoors()
{
    GameObject& doors = NewUIObject("InGameUI");
    // Stretched, so that half open they clear the view.
    doors.transform.SetLocalScale({1.36f, 1, 1});
    // The stretch moves the leaves as well as widening them: -5.8 becomes about -7.89, and 5.9 on
    // the other side about 8.02.
    AddSpriteChild(doors, "leftBack", "doors/left", {-5.8f, 1.4f, 0}, {SortingLayer::Doors})
        .gameObject.AddComponent<DirectionObject>();
    AddSpriteChild(doors, "rightBack", "doors/right", {5.9f, 1.4f, 0}, {SortingLayer::Doors})
        .gameObject.AddComponent<DirectionObject>();
    return doors.AddComponent<InGameUI>();
}

// On the ships

void AddGaugeRing(GameObject& rings, std::string name, std::string_view picture)
{
    SpriteRenderer& ring = AddSpriteChild(rings, std::move(name), picture, {}, {SortingLayer::Heroes, -2});
    ring.material.progress = 0;
    // Only the renderer is off. The object stays active, so its `CiclularProgress` is not switched
    // off along with the picture.
    ring.SetEnabled(false);
    ring.gameObject.AddComponent<CiclularProgress>();
}

} // namespace

void AddHud()
{
    AddBands();
    AddSoulCount();
    ScoreUI& score = AddScores();

    InGameUI& hud = AddDoors();
    hud.scoreUI = score;
    // The picture has to stay inside `kPauseButtonArea`, x 3.55 to 4.33 and y -4.37 to -3.65,
    // because that is where touches count. Move both together.
    hud.m_pauseBtn =
        AddSprite(NewUIObject("PauseButton", {3.98f, kBottomBandY, 0}), "hud/pause", kOnBand).gameObject;
    if (EnvValue::IS_COOP_MODE)
        AddCoopCounters(hud);
    else
        AddSoloCounters(hud);
}

GrazeUI& AddGrazeUI(GameObject& ship)
{
    // `AddGaugeBars` finds the rings by this name. Both rings lie in the same place, one order
    // above their common back.
    GameObject& rings = ship.AddChild("GrazeUI");
    AddSpriteChild(rings, "GrazeProgressBack", "heroes/ring_back", {}, {SortingLayer::Heroes, -3});
    AddGaugeRing(rings, "GrazeProgress", "heroes/ring_soul");
    AddGaugeRing(rings, "SecondProgress", "heroes/ring_second");
    return rings.AddComponent<GrazeUI>();
}

GetGaugeEff& AddGetGaugeEff(GameObject& ship)
{
    GameObject& sparks = ship.AddChild("GetGaugeEff");
    GetGaugeEff& effect = sparks.AddComponent<GetGaugeEff>();
    // By reference, so that the effect's own slots are filled. The size of `m_getEff` decides how
    // many sparks are built.
    for (Ref<SoulGetEffUnit>& unit : effect.m_getEff) {
        SpriteRenderer& spark =
            AddSpriteChild(sparks, "spark", "effects/gauge_spark", {}, {SortingLayer::Heroes, 10});
        spark.material.blend = Blend::Add;
        // Each spark waits inactive until it is needed, and keeps the ship as its `m_heroPos`.
        spark.gameObject.SetActive(false);
        unit = spark.gameObject.AddComponent<SoulGetEffUnit>();
        unit->m_heroPos = ship;
    }
    return effect;
}

Template BreakSoulEffectTemplate()
{
    return {.name = "BreakSoulEffect", .build = [](GameObject& root) {
                AddSprite(root, "effects/soul_burst", {SortingLayer::Effects}).material.blend = Blend::Add;
                root.AddComponent<BreakSoulEffect>();
                // Whoever makes a copy has to activate it before the burst can be seen.
                root.SetActive(false);
            }};
}

} // namespace lf
