/*
 * Describes the scrolling backgrounds of the stages as templates, whose builder functions put the
 * pictures together when a template is instantiated. Most pictures pass through `AddLayer`, which
 * makes them roll and, if asked, sway; the `Depth` value sorts them within the backdrop layer.
 * Stages 2 to 5 are plain stacks of such layers. The night sky also carries sinking clouds, the
 * boss's backdrop and further templates for the town and its set pieces, which it gives to
 * `StageBackManager`.
 */
#include "scenes/stage/BackgroundTemplates.h"

#include "bosses/backdrops/Stage1BossBack.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "scenes/Stagecraft.h"
#include "scenes/bosses/BossObjects.h"
#include "stage/backgrounds/BackObject.h"
#include "stage/backgrounds/BackRoad.h"
#include "stage/backgrounds/NewStageBack.h"
#include "stage/backgrounds/StageBackManager.h"
#include "stage/backgrounds/StageBackMover.h"
#include "stage/backgrounds/TowerMover.h"

namespace lf {
namespace {

const Vec3 kViewCentre{0, 1, 0};
constexpr float kStripX = 4;

// Back to front.
enum Depth { Far, Horizon, Town, TownMist, SetPiece, Haze, Near };

// The nearer a layer, the further it slides when the hero steers.
struct Pace {
    // At 0.012 a picture takes about 83 seconds to pass, at 0.13 under 8 seconds.
    float roll; // pictures a second
    float sway = 0;
};

SpriteRenderer& AddPicture(GameObject& object, const std::string& picture, Depth depth)
{
    return AddSprite(object, "backgrounds/" + picture, {SortingLayer::Backdrop, depth});
}

SpriteRenderer& AddLayer(GameObject& parent, std::string name, const std::string& picture, Depth depth,
                         Pace pace, float x = 0)
{
    GameObject& layer = parent.AddChild(std::move(name), {x, 0, 0});
    SpriteRenderer& sprite = AddPicture(layer, picture, depth);
    layer.AddComponent<BackRoad>().speed = pace.roll;
    // Layers without sway get no `NewStageBack` at all and keep their x.
    if (pace.sway > 0) {
        auto& parallax = layer.AddComponent<NewStageBack>();
        parallax.movePosXMin = x - pace.sway;
        parallax.movePosXMax = x + pace.sway;
        // The speed grows with the range, so crossing from one limit to the other takes 80 steps
        // of this size for any sway. A wing at x 4 with a sway of 0.25 moves between 3.75 and
        // 4.25, and all layers reach their limits together.
        parallax.BACK_MOVE_SPEED = pace.sway / 40;
    }
    return sprite;
}

// The two strips that frame the field.
void AddWings(GameObject& root, const std::string& picture, float roll)
{
    AddLayer(root, "Left", picture + "_left", Near, {roll, 0.25f}, -kStripX);
    AddLayer(root, "Right", picture + "_right", Near, {roll, 0.25f}, kStripX);
}

// The clouds sink while they fade, so each goes on for a second picture's height above the view.
void AddCloud(GameObject& group, std::string name, const std::string& picture, Depth depth, Pace pace,
              float x = 0)
{
    SpriteRenderer& sprite = AddLayer(group, std::move(name), picture, depth, pace, x);
    sprite.transform.SetY(kViewCentre.y);
    // Without a picture there are no bounds to read, so the cloud stays an ordinary layer.
    if (!sprite.material.picture)
        return;
    // The drawn area starts as the picture's own rectangle and doubles in height. The tiling has
    // to double with it, or the picture would be stretched to twice its height and not repeated.
    sprite.area = sprite.material.picture->bounds;
    sprite.area->height *= 2;
    sprite.material.tiling.y = 2;
}

void AddTownTile(GameObject& town, std::string name, const std::string& picture, Depth depth,
                 float pitchesDown, float overlap)
{
    constexpr float kPictureHeight = 21.5f;
    // Half of the way that `StageBackMover` covers, since two tiles share the loop. With
    // `pitchesDown` at 0 a tile begins at the entry, with 1 it begins half the way down, so one
    // follows directly on the other.
    constexpr float kPitch = (StageBackMover::kEnterY - StageBackMover::kLeaveY) / 2;

    GameObject& tile = town.AddChild(std::move(name), {0, StageBackMover::kEnterY - pitchesDown * kPitch, 0});
    // Scales the picture, 21.5 units high, to one pitch plus the overlap. Both tiles of a pair
    // need the same height, or a gap would open between them.
    tile.transform.SetLocalScale({1, (kPitch + overlap) / kPictureHeight, 1});
    AddPicture(tile, picture, depth).color.a = 0;
    tile.AddComponent<DirectionObject>();
}

Template TownTemplate()
{
    return {"Town", {}, [](GameObject& root) {
                // A tile comes round up to one frame's travel late: the opaque ones overlap by that much.
                AddTownTile(root, "back0", "stage1/town", Town, 1, 0.015f);
                AddTownTile(root, "back1", "stage1/town", Town, 0, 0.015f);
                // The mist tiles do not overlap: where two translucent pictures cover each other,
                // a denser stripe would show.
                AddTownTile(root, "back1_2_0", "stage1/town_mist", TownMist, 1, 0);
                AddTownTile(root, "back1_2_1", "stage1/town_mist", TownMist, 0, 0);
                root.AddComponent<StageBackMover>();
            }};
}

Template SetPieceTemplate(const std::string& name, float x)
{
    // The name is captured by value because the builder runs later, when the `name` parameter may
    // be gone. It also selects the picture, so it must match a file under `stage1/props`.
    return {name, {x, 12, 0}, [name](GameObject& root) {
                AddPicture(root, "stage1/props/" + name, SetPiece);
                root.AddComponent<DirectionObject>();
                root.AddComponent<BackObject>();
            }};
}

void BuildNightSky(GameObject& root)
{
    // An alpha above 1 delays the fade, so the sky lasts until the town has covered it.
    AddLayer(root, "BackStar_1", "stage1/sky", Far, {0.012f}).material.color.a = 3.2f;
    AddLayer(root, "BackStar_2", "stage1/stars", Horizon, {0.025f, 0.06f}).material.color.a = 2;

    // The descent lasts until this group has sunk to 0, and holds the soul count five seconds longer.
    // From this height that is just until the first moths over the town can be hit.
    GameObject& clouds = root.AddChild("cloud0", {0, 12, 0});
    clouds.AddComponent<DirectionUtil>();
    AddCloud(clouds, "CloudBack0", "stage1/clouds", Haze, {0.06f, 0.15f});
    AddCloud(clouds, "CloudBack1", "stage1/clouds_left", Near, {0.12f, 0.25f}, -kStripX);
    // The right bank rolls slightly faster than the left, 0.14 against 0.12, so that the two sides
    // do not move in lockstep.
    AddCloud(clouds, "CloudBack2", "stage1/clouds_right", Near, {0.14f, 0.25f}, kStripX);

    // Made as an object of its own and then hung below the sky, so it belongs to this background
    // and goes when the sky goes.
    AddStage1BossBack().gameObject.SetParent(&root);

    auto& manager = root.AddComponent<StageBackManager>();
    // Only templates are stored here. The town and the two set pieces are not part of the sky
    // until they are instantiated from these fields.
    manager.stage1Back = TownTemplate();
    manager.stage1Object0 = SetPieceTemplate("pagoda", -3.7f);
    manager.stage1Object1 = SetPieceTemplate("barge", 3.4f);
}

} // namespace

Template NightSkyTemplate()
{
    return {"NightSky", kViewCentre, BuildNightSky};
}

Template BambooGorgeTemplate()
{
    return {"BambooGorge", kViewCentre, [](GameObject& root) {
                AddLayer(root, "Gorge", "stage2/gorge", Far, {0.045f, 0.08f});
                AddLayer(root, "Mist", "stage2/mist", Haze, {0.07f, 0.15f});
                AddWings(root, "stage2/bamboo", 0.13f);
            }};
}

Template CavernTemplate()
{
    return {"Cavern", kViewCentre, [](GameObject& root) {
                AddLayer(root, "Floor", "stage3/cavern", Far, {0.04f, 0.08f});
                AddWings(root, "stage3/wall", 0.12f);
            }};
}

Template CavernSilkTemplate()
{
    // Holds no floor and no walls, so it is meant to lie over `CavernTemplate`. Its depth of
    // `Haze` places it between the cavern's floor and its wings.
    return {"CavernSilk", kViewCentre, [](GameObject& root) {
                AddLayer(root, "Silk", "stage3/silk", Haze, {0.07f, 0.15f});
            }};
}

Template BellRuinsTemplate()
{
    return {"BellRuins", kViewCentre, [](GameObject& root) {
                AddLayer(root, "Ruins", "stage4/ruins", Far, {0.04f, 0.08f});

                GameObject& shaft = root.AddChild("ShaftOfLight");
                shaft.transform.SetLocalScale({7, 28, 1});
                AddPicture(shaft, "stage4/shaft", Horizon);
                // The shaft gets no `BackRoad`, so it does not roll with the ruins; its motion is
                // left to `TowerMover`.
                shaft.AddComponent<TowerMover>();

                AddLayer(root, "Smoke", "stage4/smoke", Haze, {0.07f, 0.15f});
                AddWings(root, "stage4/belfry", 0.12f);
            }};
}

Template EclipseSeaTemplate()
{
    return {"EclipseSea", kViewCentre, [](GameObject& root) {
                AddLayer(root, "Sea", "stage5/sea", Far, {0.05f, 0.08f});
                // Has neither `BackRoad` nor `NewStageBack`, so it stands still while the sea
                // rolls behind it and the stacks pass in front.
                AddPicture(root.AddChild("Eclipse", {0, 4.2f, 0}), "stage5/eclipse", Horizon);
                AddWings(root, "stage5/stacks", 0.11f);
            }};
}

} // namespace lf
