/*
 * Describes the heroes' shots and drone as templates, whose lambdas dress the root of each copy
 * with its components. The three shots share `DressShot` for their collider and picture and take
 * `kShotParking`, which the funnel does not.
 */
#include "scenes/play/ShotTemplates.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/girl/Funnel.h"
#include "player/girl/GirlSubBullet.h"
#include "player/shots/HeroLaserBullet.h"
#include "player/shots/HomingShot.h"
#include "player/shots/ShotMotion.h"
#include "scenes/Stagecraft.h"

namespace lf {
namespace {

// `box` is the collider's own size and does not follow from the picture, so a new picture may need
// a new box.
SpriteRenderer& DressShot(GameObject& shot, std::string_view picture, Vec2 box)
{
    shot.AddComponent<BoxCollider2D>(box);
    return AddSprite(shot, picture, {SortingLayer::HeroShots, 1});
}

} // namespace

Template LaserBulletTemplate()
{
    return {"LaserBullet", kShotParking, [](GameObject& root) {
                DressShot(root, "shots/laser_bullet", {0.4f, 1.6f});
                root.AddComponent<HeroLaserBullet>();
            }};
}

Template HomingShotTemplate(Template spark)
{
    // The lambda holds `spark` by value, because the parameter is gone by the time a copy is
    // built.
    return {"HomingShot", kShotParking, [spark](GameObject& root) {
                TrailRenderer& trail = root.AddComponent<TrailRenderer>();
                trail.material.picture = FindPicture("effects/trail");
                trail.material.blend = Blend::Add;
                trail.frames = 8;
                // Behind the shot's picture, which `DressShot` puts at order 1.
                trail.SortAs(SortingLayer::HeroShots, -1);

                HomingShot& shot = root.AddComponent<HomingShot>();
                shot.damageEffect = spark;
                // `DressShot` runs inside this list, so here the collider and the sprite are added
                // after `HomingShot`, not before the shot's component as in the other templates. A
                // renderer added to this shot later belongs in the list too.
                shot.renderers = {DressShot(root, "shots/homing", {0.3f, 0.5f}), trail};
            }};
}

Template GirlSubBulletTemplate()
{
    return {"GirlSubBullet", kShotParking, [](GameObject& root) {
                DressShot(root, "shots/sub_bullet", {0.25f, 0.6f});
                root.AddComponent<GirlSubBullet>();
            }};
}

Template FunnelTemplate()
{
    return {"Funnel", {}, [](GameObject& root) {
                root.AddComponent<SkeletonAnimation>("heroes/crane", "idle").SortAs(SortingLayer::Heroes, -1);
                root.AddComponent<Funnel>();
            }};
}

} // namespace lf
