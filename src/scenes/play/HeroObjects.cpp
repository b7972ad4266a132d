/*
 * Builds the two player ships, their weapons and their bombs. A common step gives both ships the
 * same hull, pictures, options and lasers; the controllers, shock waves, muzzle flashes and bombs
 * are added around it for each ship. Child names are passed in as text and differ between the
 * ships for the muzzle flashes. The first ship also gets touch control and the gauge effect, and
 * its controller is what the caller receives.
 */
#include "scenes/play/HeroObjects.h"

#include "core/tween/RotObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "player/coop/CoopControl.h"
#include "player/coop/CoopHero.h"
#include "player/girl/GirlShoot.h"
#include "player/hud/GetGaugeEff.h"
#include "player/shots/HeroLaser.h"
#include "player/shots/HeroSubOption.h"
#include "scenes/Stagecraft.h"
#include "scenes/play/BombObject.h"
#include "scenes/play/HudObjects.h"
#include "scenes/play/ShotTemplates.h"
#include "scenes/play/TouchControllerObject.h"

namespace lf {
namespace {

// Only the bright core of the hit point can be hit.
constexpr Vec2 kHitBox{0.1f, 0.1f};
// Both ships start at this height.
constexpr float kWaitingY = -7.5f;

// Leaves the style at its defaults; callers set it on the returned system.
ParticleSystem& AddGlowingParticles(GameObject& object, std::string_view picture, Sorting sorting)
{
    ParticleSystem& particles = object.AddComponent<ParticleSystem>();
    particles.material.picture = FindPicture(picture);
    particles.material.blend = Blend::Add;
    particles.SortAs(sorting.layer, sorting.order);
    return particles;
}

// At a rate of 0.5 a wave is due every two seconds, and each lives for 0.7.
Template ShockWaveTemplate()
{
    return {"SecondColEffect", {}, [](GameObject& root) {
                // The copy is gone before a second wave is due.
                AddGlowingParticles(root, "effects/shockwave", {SortingLayer::Effects}).style = {
                    .rate = 0.5f, .lifetime = 0.7f, .size = 0.2f, .endSize = 15};
            }};
}

// Names go with the muzzles by position: centre, left, right. Order -2 puts the flashes behind the
// hull and the options.
void AddMuzzleFlashes(GameObject& ship, const std::array<const char*, 3>& names)
{
    constexpr Vec3 kMuzzles[] = {{0, 0.5f, 0}, {-0.3f, 0.35f, 0}, {0.3f, 0.35f, 0}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        AddGlowingParticles(ship.AddChild(names[i], kMuzzles[i]), "shots/muzzle", {SortingLayer::Heroes, -2})
            .style = {.rate = 20, .lifetime = 0.08f, .sizeSpread = 0.25f, .endSize = 0.7f};
    }
}

void AddLaser(GameObject& ship, std::string name, Vec3 place)
{
    SpriteRenderer& flare =
        AddSpriteChild(ship, std::move(name), "shots/laser", place, {SortingLayer::HeroShots, 2});
    flare.material.blend = Blend::Add;
    // The laser's pivot is its own object, not the ship.
    flare.gameObject.AddComponent<HeroLaser>().pivot = flare.gameObject;
}

// The index tells the two options apart: 0 is left, 1 is right. Order -1 keeps the lantern behind
// the hull but in front of the muzzle flashes.
void AddOption(GameObject& ship, std::string name, int index, float x)
{
    GameObject& option = ship.AddChild(std::move(name), {x, 0, 0});
    option.AddComponent<SkeletonAnimation>("heroes/lantern", "idle").SortAs(SortingLayer::Heroes, -1);
    option.AddComponent<HeroSubOption>().optionIndex = index;
}

// The order decides on which side of the hull an aura lies: the shield uses 1 and lies over it,
// the graze glow uses -3 and lies beneath even the muzzle flashes.
SpriteRenderer& AddAura(GameObject& ship, std::string name, std::string_view picture, int order)
{
    SpriteRenderer& aura = AddSpriteChild(ship, std::move(name), picture, {}, {SortingLayer::Heroes, order});
    aura.gameObject.AddComponent<RotObject>();
    return aura;
}

// Either hero may fly either ship, so each carries the pictures and weapons of both.
void FitOut(Ship& ship)
{
    GameObject& hull = ship.gameObject;
    hull.AddComponent<BoxCollider2D>(kHitBox);
    hull.AddComponent<GirlShoot>().funnel = FunnelTemplate();

    // Both skeletons are added at the same place, whichever hero is flying.
    hull.AddChild("ZivuvirPic")
        .AddComponent<SkeletonAnimation>("heroes/zivuvir")
        .SortAs(SortingLayer::Heroes);
    hull.AddChild("GirlPic").AddComponent<SkeletonAnimation>("heroes/girl").SortAs(SortingLayer::Heroes);
    // Has a layer to itself, apart from the one the hull and auras share.
    AddSpriteChild(hull, "HitPoint", "heroes/hit_point", {}, {SortingLayer::HitPoint});
    AddAura(hull, "HeroShield", "heroes/shield", 1);
    AddAura(hull, "GrazeWidthEff", "heroes/ready_glow", -3).material.blend = Blend::Add;
    AddGrazeUI(hull);

    AddOption(hull, "HeroOptionLeft", 0, -1.2f);
    AddOption(hull, "HeroOptionRight", 1, 1.2f);
    // Two mirrored pairs: the inner lasers sit 0.4 from the middle and the outer ones 2.1, beyond
    // the options at 1.2.
    AddLaser(hull, "ZivuvirLShootLeft1", {-0.4f, 0.3f, 0});
    AddLaser(hull, "ZivuvirLShootRight1", {0.4f, 0.3f, 0});
    AddLaser(hull, "ZivuvirLShootLeft2", {-2.1f, -0.11f, 0});
    AddLaser(hull, "ZivuvirLShootRight2", {2.1f, -0.11f, 0});
}

} // namespace

HeroControl& AddHeroes()
{
    // Each controller comes before its ship, so that a key acts in the frame in which it is read.
    GameObject& first = NewObject("Hero", {0, kWaitingY, 0});
    HeroControl& control = first.AddComponent<HeroControl>();
    // Touch is tied to the first ship's controller; the partner's gets none.
    AddTouchController(control);
    Hero& hero = first.AddComponent<Hero>();
    FitOut(hero);
    hero.secondColEffect = ShockWaveTemplate();
    AddMuzzleFlashes(first, {"firestart", "firestart2", "firestart3"});
    hero.m_getSoulGaugeEff = AddGetGaugeEff(first);
    // Bombs are objects of their own, not children, so they do not move with the ship. The two
    // sweep from opposite sides.
    AddBomb("ZivuvirBomb", BombSweep::FromLeft);

    GameObject& second = NewObject("CoopHero", {CoopHero::kLane, kWaitingY, 0});
    second.AddComponent<CoopControl>();
    CoopHero& partner = second.AddComponent<CoopHero>();
    FitOut(partner);
    partner.m_soulColEffect = ShockWaveTemplate();
    // These names count from 0, whereas the first ship's start without a number, so "firestart2"
    // is the centre's left neighbour there and the right muzzle here.
    AddMuzzleFlashes(second, {"firestart0", "firestart1", "firestart2"});
    AddBomb("CoopHeroBomb", BombSweep::FromRight);
    return control;
}

} // namespace lf
