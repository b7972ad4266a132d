#include "scenes/bosses/BossObjects.h"

#include "bosses/BossHP.h"
#include "bosses/FlashBurst.h"
#include "bosses/rush/BossRushManager.h"
#include "bosses/warning/NewWarningLight.h"
#include "bosses/warning/NewWarningUI.h"
#include "bosses/warning/WarningDirection.h"
#include "core/sprites/Sprite_.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "engine/graphics/MeshRenderer.h"
#include "scenes/Stagecraft.h"
#include "scenes/bosses/BossBackdrops.h"
#include "scenes/bosses/BossTemplates.h"

namespace lf {
namespace {

void AddBossGauge()
{
    constexpr Vec3 kMiddle{-0.375f, 0, 0};
    constexpr Vec2 kBarPixels{712, 14};
    constexpr float kBarWidth = 7.55f;
    constexpr float kCameraHeight = 10;
    constexpr int kOrder = -5; // the soul gauge's ready label slides in over it

    GameObject& root = NewUIObject("BossHP", {0.375f, 6, 0});
    BossHP& gauge = root.AddComponent<BossHP>();
    gauge.bossHpBarBack =
        AddSpriteChild(root, "BossHPBarBack", "hud/boss_back", kMiddle, {SortingLayer::Banners, kOrder});
    gauge.bossHpBase =
        AddSpriteChild(root, "BossHPBase", "hud/boss_frame", kMiddle, {SortingLayer::Banners, kOrder + 2});
    gauge.bossHpPoint = AddSpriteChild(root, "BossHPPoint", "hud/boss_marker", {3.4f, 0, 0},
                                       {SortingLayer::Banners, kOrder + 3});

    GameObject& barObject = root.AddChild("BossHPBar", {-4.15f, 0.074f, 0});
    barObject.AddComponent<MeshRenderer>().SortAs(SortingLayer::Banners, kOrder + 1);
    Sprite_& bar = barObject.AddComponent<Sprite_>();
    bar.spriteMaterial.picture = FindPicture("hud/boss_bar");
    bar.spriteSize = kBarPixels;
    bar.defCameraPixels = kBarPixels.x / kBarWidth * kCameraHeight;
}

// The two fade in different ways: one its material, the other its sprite. They cover the screen rather
// than the field: over the darkened edges of the field, which would smudge the bright sheet, and apart
// from the field camera, which closes in on a boss while the last one lights.
void AddFlashes()
{
    // Just above the shade at the field's edges, and under the boss gauge.
    constexpr Sorting kSheet{SortingLayer::Banners, -9};
    constexpr Sorting kOverSheet{SortingLayer::Banners, -8};
    // The screen camera shows a unit larger than the field camera does, by this much.
    constexpr float kFieldToScreen = 0.82454f;

    GameObject& flash = NewUIObject("flash");
    flash.transform.SetLocalScale(kFieldToScreen);
    SpriteRenderer& sheet = AddSheet(flash, Palette::Bone, kSheet);
    sheet.material.color.a = 0;
    flash.AddComponent<DirectionUtil>();
    // The light comes from where the bosses stand to fight: (0, 2.5) of the field.
    FlashBurst& burst = flash.AddComponent<FlashBurst>();
    burst.SortAs(kOverSheet.layer, kOverSheet.order);
    burst.sheet = sheet;
    burst.longRay = FindPicture("effects/flash/rays/long");
    burst.shortRay = FindPicture("effects/flash/rays/short");
    burst.heart = FindPicture("effects/glow");
    burst.heartColor = Color::Hex(0xfff4d2);
    burst.heartRadius = 3.6f;
    burst.seal = FindPicture("effects/flash/seal");
    burst.centre = {0, 3.198f, 0};

    GameObject& bossFlash = NewUIObject("bossFlash");
    AddSheet(bossFlash, Palette::Bone.WithAlpha(0), kOverSheet);
    bossFlash.AddComponent<DirectionObject>();
}

// A picture of the warning, unseen until it is faded in.
DirectionObject& AddFadingChild(GameObject& parent, std::string name, const std::string& picture,
                                Vec3 position, Sorting sorting)
{
    SpriteRenderer& sprite = AddSpriteChild(parent, std::move(name), "warning/" + picture, position, sorting);
    sprite.color.a = 0;
    return sprite.gameObject.AddComponent<DirectionObject>();
}

DirectionObject& AddCloud(GameObject& banner, const std::string& picture, Vec3 target, int order)
{
    const Vec3 outwards{target.x < 0 ? -4 : 4, 0, 0};
    return AddFadingChild(banner, picture, picture, target + outwards, {SortingLayer::OverDoors, order});
}

// The doors slam over the darkened field, but behind the clouds and the talisman.
void BuildBanner(GameObject& root)
{
    constexpr std::array kRightCloudOrder{6, 4, 7, 8, 5};

    root.SetLayer(ObjectLayer::UI);
    NewWarningUI& banner = root.AddComponent<NewWarningUI>();
    banner.m_fadeOut = AddFadingChild(root, "Overlay", "overlay", {0, 1.4f, 0}, {SortingLayer::Banners, 20});
    banner.m_mainLight = AddFadingChild(root, "Light", "light", {0, 0.72f, 0}, {SortingLayer::OverDoors, 0});
    banner.m_mainLight->gameObject.AddComponent<NewWarningLight>();
    for (int i = 0; i < std::ssize(banner.m_leftCloud); ++i)
        banner.m_leftCloud[i] =
            AddCloud(root, "cloud_left" + std::to_string(i), NewWarningUI::kLeftCloudPos[i], 1 + i);
    for (int i = 0; i < std::ssize(banner.m_rightCloud); ++i)
        banner.m_rightCloud[i] = AddCloud(root, "cloud_right" + std::to_string(i),
                                          NewWarningUI::kRightCloudPos[i], kRightCloudOrder[i]);

    // It strikes from behind the camera.
    const Vec3 behindCamera = NewWarningUI::kWarningPos - kAxisZ * 11.0f;
    SpriteRenderer& text =
        AddSpriteChild(root, "Text", "warning/text", behindCamera, {SortingLayer::OverDoors, 9});
    banner.m_warningText = text.gameObject.AddComponent<DirectionObject>();
}

void AddTitlePanels(GameObject& warning)
{
    SpriteRenderer& gatekeeper =
        AddSpriteChild(warning, "BossPic", "warning/gatekeeper", {0, 3.7f, 0}, {SortingLayer::Banners, -8});
    gatekeeper.material.color.a = 0;
    gatekeeper.gameObject.AddComponent<DirectionUtil>();

    AddFadingChild(warning, "bossinBack", "backing", {0, -1.4f, 0}, {SortingLayer::OverDoors, 10});
    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i);
        AddFadingChild(warning, "bossin" + number, "panel" + number, {-3.06f + 2.04f * i, -1.4f, 0},
                       {SortingLayer::OverDoors, 11});
    }
}

} // namespace

WarningDirection& AddBossFight()
{
    AddBossGauge();
    AddFlashes();

    GameObject& root = NewUIObject("WarningDirection");
    AddTitlePanels(root);
    WarningDirection& warning = root.AddComponent<WarningDirection>();
    warning.m_warningUI = {"WarningUI", {}, BuildBanner};
    warning.stage1BossManager = GatekeeperManagerTemplate();
    warning.tigerBossManager = TigerManagerTemplate();
    warning.stage2BossManager = SpiderManagerTemplate();
    warning.head3BossManager = ThreeHeadedManagerTemplate();
    warning.lastBossManager = SnakeManagerTemplate();
    return warning;
}

BossRushManager& AddBossRush()
{
    BossRushManager& manager = NewObject("BossRushManager").AddComponent<BossRushManager>();
    AddTheatre(manager);

    GameObject& fade = NewUIObject("BossRushFade");
    AddSheet(fade, Palette::Black.WithAlpha(0), {SortingLayer::Cover});
    manager.m_fadeOut = fade.AddComponent<DirectionObject>();
    return manager;
}

} // namespace lf
