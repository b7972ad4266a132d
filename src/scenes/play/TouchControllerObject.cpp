/*
 * Builds the plane for hero movement and the touch layouts, then hands the layouts and the hero to
 * `GameTouchControlsManager`. Each layout starts inactive, so no widget answers until its layout
 * is switched on.
 */
#include "scenes/play/TouchControllerObject.h"

#include "core/input/GameTouchControlsManager.h"
#include "engine/input/TouchController.h"
#include "engine/input/TouchWidget.h"
#include "engine/physics/Raycast.h"
#include "player/HeroControl.h"
#include "scenes/Stagecraft.h"
#include "scenes/play/HudObjects.h"
#include "scenes/play/PauseMenuObject.h"

namespace lf {
namespace {

void AddWidget(GameObject& layout, std::string name, Action action, Rect area)
{
    // A widget stands at the middle of its area: the pause button's lands at (3.94, -4.01).
    layout.AddChild(std::move(name), {area.Centre(), 0}).AddComponent<TouchWidget>(action, area.Size());
}

GameObject& AddLayout(GameObject& parent, std::string name)
{
    GameObject& layout = parent.AddChild(std::move(name));
    layout.SetActive(false);
    return layout;
}

} // namespace

void AddTouchController(HeroControl& control)
{
    GameObject& plane = NewObject("HeroMovementPlane");
    plane.SetLayer(ObjectLayer::HeroMovementPlane);
    plane.AddComponent<PlaneCollider>();

    GameObject& root = NewUIObject("Touch Controller");
    root.AddComponent<TouchController>();

    GameObject& inGame = AddLayout(root, "InGame");
    AddWidget(inGame, "Pause", Action::Pause, kPauseButtonArea);

    // Taps and a second finger do the same, so these stay off unless they are asked for.
    GameObject& secondaryPads = AddLayout(inGame, "SecondaryPads");
    AddWidget(secondaryPads, "SlowMove", Action::SlowMove, {-4.33f, -3.75f, 1.5f, 1.5f});
    // Its lower edge at -3.65 just meets the top of the pause button's area. Any lower and the two
    // would overlap.
    AddWidget(secondaryPads, "Skill", Action::Skill, {2.83f, -3.65f, 1.5f, 1.5f});

    GameObject& pause = AddLayout(root, "Pause");
    for (int choice = 0; const Rect& area : kPauseEntryAreas) {
        // The index becomes the touch action, so the order of `kPauseEntryAreas` decides which
        // option a touch chooses.
        AddWidget(pause, "Choice" + std::to_string(choice), CustomAction(choice), area);
        ++choice;
    }

    auto& manager = root.AddComponent<GameTouchControlsManager>();
    manager.m_heroControl = control;
    manager.m_ingame = inGame;
    manager.m_ingameSecondaryPads = secondaryPads;
    manager.m_pause = pause;
}

} // namespace lf
