#pragma once

// What the builders of the title's screens share.

#include "engine/input/Controls.h"
#include "frontend/title/Transitions.h"
#include "scenes/Stagecraft.h"

#include <span>

namespace lf {

class BgmSoundPlayer;
class NewMainUI;
class ScoreManager;
class TitleBack;
class TitleDoor;
class TitleManager;

// The title's planes, back to front, as orders within the default sorting layer. Each leaves room for
// what stands on it.
namespace TitlePlane {
inline constexpr int Sky = 0;
inline constexpr int Posters = 10;
inline constexpr int Doors = 20;
inline constexpr int Decoration = 30;
inline constexpr int Backdrop = 40;
inline constexpr int Mandala = 50;
inline constexpr int Items = 70;
inline constexpr int ItemLabels = 80;
inline constexpr int Curtains = 85;
inline constexpr int Controls = 90;
inline constexpr int Cover = 100;
} // namespace TitlePlane

// The parts of the scene that several screens use.
struct TitleSet {
    TitleManager& manager;
    TitleBack& background;
    TitleDoor& door;
    NewMainUI& decoration;
    BgmSoundPlayer& music;
    Fader backdrop;
    Fader backArrow;
};

inline constexpr Vec2 kViewCentre{0, 1};
inline constexpr Vec2 kBackArrowPlace{-4.4f, 7.15f};
inline constexpr Vec2 kConfirmPlace{0, -5};
// A little more than the pictures, for fingers.
inline constexpr Vec2 kBackArrowArea{1.7f, 1.7f};
inline constexpr Vec2 kConfirmArea{4.6f, 1.3f};

// A child with a picture that can slide and fade.
DirectionObject& AddShown(GameObject& parent, std::string name, std::string_view picture, Vec2 place,
                          int order);
// The same, transparent until it is faded in.
DirectionObject& AddFaded(GameObject& parent, std::string name, std::string_view picture, Vec2 place,
                          int order);
// Lets an object with no picture of its own slide, carrying whatever is below it.
DirectionObject& AddMover(GameObject& object);

// A transparent ring of a mandala, named by its number. Neighbours turn against each other.
void AddRing(GameObject& parent, int number, std::string_view picture, Vec2 place, int order,
             float scale = 1);
// A child "Menu" with its number for each of `names` in `folder`, all inactive.
void AddLabels(GameObject& parent, std::string_view folder, std::span<const char* const> names, Vec2 place,
               float scale = 1);

void AddWidget(GameObject& layout, Action action, Vec2 place, Vec2 size);

// Each builds one screen and enters it with the router. Those that take a layout lay their widgets in it.
void AddMainMenu(const TitleSet& set);
void AddPlainMenu(const TitleSet& set);
void AddCharacterSelect(const TitleSet& set, ScoreManager& scores);
void AddCustomize(const TitleSet& set, GameObject& layout);
void AddOptions(const TitleSet& set, GameObject& layout);
ScoreManager& AddScoreBoard(const TitleSet& set);

} // namespace lf
