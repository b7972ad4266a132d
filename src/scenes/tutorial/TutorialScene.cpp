/*
 * Assembles the tutorial scene in one pass: camera and sky first, then a "TutorialManager" object
 * that parents the frame, the hints, the skip button and the closing fader. The demonstration
 * ship, the enemy and its bullet are objects of their own beside it. Nothing here runs the lesson.
 * Each part is built in its opening state, often hidden or out of view, and handed over through
 * the fields of `TutorialManager` and `TutoHero`.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "core/LocalizeManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/TouchWidget.h"
#include "engine/ui/Label.h"
#include "frontend/tutorial/FakeBullet.h"
#include "frontend/tutorial/TutoHero.h"
#include "frontend/tutorial/TutorialManager.h"
#include "player/hud/CiclularProgress.h"
#include "scenes/common/Fader.h"
#include "scenes/common/Services.h"
#include "stage/backgrounds/BackRoad.h"

namespace lf {
namespace {

constexpr Sorting kFrame{SortingLayer::Menu, 0};

void AddSky()
{
    const std::pair<const char*, float> layers[] = {{"backgrounds/stage1/sky", 0.012f},
                                                    {"backgrounds/stage1/stars", 0.025f}};
    // The order counts up with the list, so the sky gets 0 and the stars 1 in the same layer. The
    // stars also scroll about twice as fast (0.025 against 0.012), which gives the two pictures
    // depth.
    for (int order = 0; const auto& [picture, speed] : layers) {
        GameObject& layer = NewObject("Sky", {0, 1, 0});
        AddSprite(layer, picture, {SortingLayer::Backdrop, order++});
        layer.AddComponent<BackRoad>().speed = speed;
    }
}

void AddPuppet(GameObject& object, std::string_view rig, const char* sortingLayer)
{
    object.AddComponent<SkeletonAnimation>(rig, "idle").SortAs(sortingLayer);
}

// The beam is returned switched off, so it stays unseen until the holder of the reference
// activates it. It hangs under the ship and therefore moves with it.
GameObject& AddLaser(GameObject& ship, float x)
{
    SpriteRenderer& laser =
        AddSpriteChild(ship, "Laser", "shots/laser", {x, 0.3f, 0}, {SortingLayer::HeroShots, 1});
    laser.material.blend = Blend::Add;
    laser.transform.SetLocalScale({1, 1.6f, 1});
    laser.gameObject.SetActive(false);
    return laser.gameObject;
}

TutoHero& AddDemoShip()
{
    GameObject& ship = NewObject("TutoHero", {0, 0.9f, 0});
    AddPuppet(ship, "heroes/zivuvir", SortingLayer::Heroes);
    AddSpriteChild(ship, "HitPoint", "heroes/hit_point", {}, {SortingLayer::HitPoint});
    for (const float x : {-1.15f, 1.15f})
        AddPuppet(ship.AddChild("Option", {x, 0.1f, 0}), "heroes/lantern", SortingLayer::Heroes);

    // Orders -2 and -1 keep the two ring pictures below order 0 of the ships' layer, with the
    // filling part over its back.
    AddSpriteChild(ship, "GrazeProgressBack", "heroes/ring_back", {}, {SortingLayer::Heroes, -2});
    SpriteRenderer& ring =
        AddSpriteChild(ship, "GrazeProgress", "heroes/ring_soul", {}, {SortingLayer::Heroes, -1});
    // The ring starts with no progress. `CiclularProgress` is added to this same object below,
    // next to the sprite it belongs with.
    ring.material.progress = 0;

    auto& hero = ship.AddComponent<TutoHero>();
    hero.grazeProgress = ring.gameObject.AddComponent<CiclularProgress>();
    hero.m_normalBullet = FakeBulletTemplate("shots/zivuvir");
    hero.m_superBullet = FakeBulletTemplate("shots/zivuvir_soul");
    // The beams are listed from left to right. The outer two share their x of 1.15 with the
    // lanterns, and the inner two stand closer to the hull at 0.4.
    hero.m_heroLaser = {AddLaser(ship, -1.15f), AddLaser(ship, -0.4f), AddLaser(ship, 0.4f),
                        AddLaser(ship, 1.15f)};
    return hero;
}

// `picture` serves twice, as the object's name and as the end of the path: "keys/z" loads
// "tutorial/keys/z".
SpriteRenderer& AddHint(GameObject& parent, const std::string& picture, float x, float alpha)
{
    SpriteRenderer& hint = AddSpriteChild(parent, picture, "tutorial/" + picture, {x, -2.9f, 0}, kFrame);
    hint.color.a = alpha;
    return hint;
}

} // namespace

// The builder captures the pointer, not the text, so `picture` must live as long as the template
// does. String literals, as `AddDemoShip` passes them, meet that.
Template FakeBulletTemplate(const char* picture)
{
    return {.name = "FakeBullet", .build = [picture](GameObject& root) {
                AddSprite(root, picture, {SortingLayer::HeroShots});
                root.AddComponent<FakeBullet>();
            }};
}

void BuildTutorialScene()
{
    AddPlatformManager();
    AddMainCamera();
    AddSky();

    GameObject& object = NewObject("TutorialManager");
    object.AddComponent<LocalizeManager>();
    auto& tutorial = object.AddComponent<TutorialManager>();
    tutorial.m_tutoHero = AddDemoShip();
    tutorial.m_uiBomb =
        AddSpriteChild(object, "UIBomb", "result/icons/bomb", {0, -0.9f, 0}, kFrame).gameObject;
    tutorial.m_uiBomb->transform.SetLocalScale(0.6f);

    // The text panel also hides where the shots end and where the enemy waits.
    AddSpriteChild(object, "Heading", "tutorial/frame/heading", {0, 7.45f, 0}, kFrame);
    GameObject& panel =
        AddSpriteChild(object, "TextPanel", "tutorial/frame/text_panel", {0, 5.85f, 0}, kFrame).gameObject;
    Label& text = panel.AddChild("Text").AddComponent<Label>("", TextStyle{.size = 0.32f, .wrapWidth = 8.4f},
                                                             Palette::Bone);
    // One step above the panel, which lies at order 0 of the same layer.
    text.SortAs(SortingLayer::Menu, 1);
    tutorial.m_tutoTextBox = text;

    tutorial.m_tutoEnemy = NewObject("TutoEnemy", {0.6f, 5.85f, 0});
    AddPuppet(*tutorial.m_tutoEnemy, "enemies/doll", SortingLayer::Enemies);
    // The bullet is parked far outside the view instead of being switched off, so it shows as soon
    // as it is moved into the field.
    tutorial.m_enemyBullet = NewObject("EnemyBullet", {999, 999, 0});
    AddSprite(*tutorial.m_enemyBullet, "bullets/red", {SortingLayer::EnemyBullets})
        .transform.SetLocalScale(1.5f);

    // Key and touch hints lie in pairs on the same three spots, at x -2.4, 0 and 2.4. The keys
    // start half transparent and the touch pictures at alpha 0, so only one set is seen at first.
    tutorial.m_keyZ = AddHint(object, "keys/z", -2.4f, 0.5f);
    tutorial.m_keyX = AddHint(object, "keys/x", 0, 0.5f);
    tutorial.m_keyC = AddHint(object, "keys/c", 2.4f, 0.5f);
    tutorial.m_touchZ = AddHint(object, "touch/z", -2.4f, 0);
    tutorial.m_touchX = AddHint(object, "touch/x", 0, 0);
    tutorial.m_touchC = AddHint(object, "touch/c", 2.4f, 0);

    GameObject& skip =
        AddSpriteChild(object, "Skip", "tutorial/frame/skip", {0, -5.1f, 0}, kFrame).gameObject;
    // The touch area of 6 by 1.2 units reports `Action::Pause`, so whatever handles the skip has
    // to listen for that action.
    skip.AddComponent<TouchWidget>(Action::Pause, Vec2(6, 1.2f));
    tutorial.m_fadeOut =
        MakeFader(AddSheet(object.AddChild("FadeOut"), Palette::Black, {SortingLayer::Cover}), 1);
}

} // namespace lf
