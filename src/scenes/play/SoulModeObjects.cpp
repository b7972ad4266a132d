/*
 * Builds the two banners of the soul modes, each a UI object with a component that is handed the
 * pieces it moves. In the first banner the pieces are whole pictures with a `DirectionObject`; in
 * the second the wings are bars from `AddHudBar`, which can be cropped to a width.
 */
#include "scenes/play/SoulModeObjects.h"

#include "core/sprites/Sprite_.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "player/hud/SecondCollectionUI.h"
#include "player/hud/SoulCollectDirection.h"
#include "scenes/play/HudBar.h"

namespace lf {
namespace {

constexpr Sorting kWings{SortingLayer::Banners, 0};
// Above the wings, so that the words stay readable where they overlap.
constexpr Sorting kWords{SortingLayer::Banners, 1};

DirectionObject& AddPiece(GameObject& banner, std::string name, std::string_view picture, Vec3 position,
                          Sorting sorting)
{
    return AddSpriteChild(banner, std::move(name), picture, position, sorting)
        .gameObject.AddComponent<DirectionObject>();
}

// It darkens only the scenery, so that the bullets stand out the more.
void AddDarkFlash(GameObject& banner)
{
    GameObject& overlay = banner.AddChild("SoulColAlpha");
    // The banner is a UI object, but this child has to be drawn with the field, or it could not
    // lie between the scenery and the bullets.
    overlay.SetLayer(ObjectLayer::Field);
    // Transparent at first. Order 100 puts it over what lies lower in the `Default` layer.
    AddSheet(overlay, Palette::Black, {SortingLayer::Default, 100}).material.color.a = 0;
    overlay.AddComponent<DirectionUtil>();
}

void AddSoulCollectBanner()
{
    // Lowered, so that the ready label passes under the boss gauge.
    GameObject& banner = NewUIObject("SoulCollectMode", {0, -0.5f, 0});
    AddDarkFlash(banner);
    // Not joined to a field of `direction`, unlike the pieces below.
    AddPiece(banner, "soulcolReady", "soulmode/ready", SoulCollectDirection::kReadyRest, kWords);

    auto& direction = banner.AddComponent<SoulCollectDirection>();
    direction.m_leftWing = AddPiece(banner, "leftWing", "soulmode/wing_left", {-0.3f, 3.1f, 0}, kWings);
    direction.m_rightWing = AddPiece(banner, "rightWing", "soulmode/wing_right", {0.3f, 3.1f, 0}, kWings);
    direction.m_soulColPic =
        AddPiece(banner, "soulPic", "soulmode/soul", SoulCollectDirection::kSoulRest, kWords);
    direction.m_modePic =
        AddPiece(banner, "modePic", "soulmode/collect", SoulCollectDirection::kModeRest, kWords);
}

void AddSecondCollectBanner()
{
    GameObject& banner = NewUIObject("SecondCollectionUI");
    auto& second = banner.AddComponent<SecondCollectionUI>();
    // Both wings start at x 0. This one grows to the right as its width is raised.
    second.m_rightWing = AddHudBar(banner, "rightWing", "soulmode/second_wing", {0, 3.5f}, kWings);
    second.m_leftWing = AddHudBar(banner, "leftWing", "soulmode/second_wing", {0, 3.5f}, kWings);
    // Mirrored about its own origin, the same picture grows to the left instead: a wing 2 wide
    // covers -2 to 0, and its twin 0 to 2.
    second.m_leftWing->transform.SetLocalScale({-1, 1, 1});
    // The words start in the camera's own plane and fall into the picture from there.
    second.m_mainPic = AddPiece(banner, "mainPic", "soulmode/second_main", {0, 3.9f, -10}, kWords);
    second.m_subPic = AddPiece(banner, "subPic", "soulmode/second_sub", {0, 2.1f, -10}, kWords);
}

} // namespace

void AddSoulModeBanners()
{
    AddSoulCollectBanner();
    AddSecondCollectBanner();
}

} // namespace lf
