/*
 * Builds a bare field for trying out development aids. Each aid is a component on an object of its
 * own, wired here to what it needs: the marker for TestingUI, and a doll template for both
 * EventTracker and Stage2Spawner. The dolls themselves are built when those components make them.
 */
#include "scenes/tools/DevTestScene.h"

#include "core/legacy/DisableCheatButton.h"
#include "core/legacy/EventTracker.h"
#include "core/legacy/Test2.h"
#include "core/legacy/TestBack.h"
#include "core/legacy/TestManager.h"
#include "core/legacy/TestingUI.h"
#include "core/tween/DirectionObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Raycast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "scenes/Stagecraft.h"
#include "stage/legacy/BaseSpawner.h"

namespace lf {
namespace {

Template DollTemplate()
{
    return {"Doll", {}, [](GameObject& root) {
                root.AddComponent<SkeletonAnimation>("enemies/doll", "idle").SortAs(SortingLayer::Enemies, 0);
            }};
}

} // namespace

void BuildDevTestScene()
{
    AddMainCamera();

    GameObject& back = NewObject("TestBack", {0, 1, 0});
    // The backdrop slides down and to the left by up to a screen: four tiles of the cavern, reaching up
    // and to the right, keep the view covered all the way.
    SpriteRenderer& cavern = AddSprite(back, "backgrounds/stage3/cavern", {SortingLayer::Backdrop, 0});
    // Without the picture there is no size to tile by, so the sprite stays as it was made.
    if (const Picture* picture = cavern.material.picture) {
        const Rect tile = picture->bounds;
        // The lower left corner stays put while the size doubles: a centred picture of 10 by 14,
        // from (-5, -7) to (5, 7), would now reach (15, 21). The tiling has to double with it, or
        // the picture would be stretched instead of repeated.
        cavern.area = Rect{tile.x, tile.y, 2 * tile.width, 2 * tile.height};
        cavern.material.tiling = {2, 2};
    }
    back.AddComponent<DirectionObject>();
    back.AddComponent<TestBack>().type = 1;

    GameObject& plane = NewObject("HeroMovementPlane");
    plane.SetLayer(ObjectLayer::HeroMovementPlane);
    plane.AddComponent<PlaneCollider>();

    GameObject& marker = NewObject("MovementMarker", {0, -3.6f, 0});
    marker.AddComponent<SkeletonAnimation>("enemies/light", "idle").SortAs(SortingLayer::Heroes, 0);
    NewObject("TestingUI").AddComponent<TestingUI>().movementObj = marker;

    NewObject("EventTracker").AddComponent<EventTracker>().enemyBase = DollTemplate();
    NewObject("Test2").AddComponent<Test2>();
    NewObject("TestManager").AddComponent<TestManager>();
    // A second call gives the spawner a template of its own, apart from the tracker's.
    NewObject("Spawner").AddComponent<Stage2Spawner>().EnemyDoll = DollTemplate();

    GameObject& canvas = NewObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& cheat = canvas.AddChild("CheatButton", {0, -560, 0});
    cheat.AddComponent<Button>(Vec2{200, 60}, "Cheat");
    cheat.AddComponent<DisableCheatButton>();
}

} // namespace lf
