#pragma once

// What every scene builder shares: layers, colours, cameras and short ways to place a picture.

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace lf {

// Which camera, or which ray, sees an object. Children follow their parent.
namespace ObjectLayer {
inline constexpr Layer Field = 0; // "Main Camera"
inline constexpr Layer UI = 1;    // "UICamera"
inline constexpr Layer Wide = 2;  // the wider camera of the co-op counters and the score board
inline constexpr Layer HeroMovementPlane = 3;
} // namespace ObjectLayer

// Back to front. Pictures that share a layer and an order should share an art folder, or each costs a
// draw call.
namespace SortingLayer {
inline constexpr const char* Backdrop = "-2";
inline constexpr const char* BossBackdrop = "-1";
inline constexpr const char* Default = "Default";
inline constexpr const char* MagicCircle = "2";
inline constexpr const char* Enemies = "4";
inline constexpr const char* HeroShots = "6";
inline constexpr const char* Effects = "8";
inline constexpr const char* Souls = "10";
inline constexpr const char* PopUps = "12";
inline constexpr const char* Heroes = "14";
inline constexpr const char* EnemyBullets = "16";
inline constexpr const char* HitPoint = "17";
inline constexpr const char* Flash = "18";
inline constexpr const char* Banners = "20";
inline constexpr const char* Doors = "22";
inline constexpr const char* OverDoors = "24";
inline constexpr const char* Hud = "26";
inline constexpr const char* Menu = "28";
inline constexpr const char* Cover = "30";
} // namespace SortingLayer

namespace Palette {
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Ink = Color::Hex(0x1a1020);
inline constexpr Color Night = Color::Hex(0x0c1222);
inline constexpr Color Bone = Color::Hex(0xf6ecd6);
inline constexpr Color OldBone = Color::Hex(0xc9b48e);
inline constexpr Color Lacquer = Color::Hex(0xc8402f);
inline constexpr Color PaleFoil = Color::Hex(0xffe9a8);
inline constexpr Color Foil = Color::Hex(0xe0a93e);
} // namespace Palette

// "Main Camera": shows x -5.25 to 5.25 and y -6 to 8 at z 0.
Camera& AddMainCamera();
// "UICamera", over the main one: shows x -4.33 to 4.33 and y -4.37 to 7.17 at z 0.
Camera& AddUICamera();

// A new root object on the UI camera's layer.
GameObject& NewUIObject(std::string name, Vec3 position = {});

struct Sorting {
    const char* layer = SortingLayer::Default;
    int order = 0;
};

// Makes `object` itself show a picture.
SpriteRenderer& AddSprite(GameObject& object, std::string_view picture, Sorting sorting = {});
// A new child that shows a picture.
SpriteRenderer& AddSpriteChild(GameObject& parent, std::string name, std::string_view picture,
                               Vec3 localPosition = {}, Sorting sorting = {});
// Makes `object` a sheet of plain colour that fills any camera's view, for fades and flashes.
SpriteRenderer& AddSheet(GameObject& object, Color color, Sorting sorting);

} // namespace lf
