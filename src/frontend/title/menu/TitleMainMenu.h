#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/Transitions.h"

namespace lf {

class TitleDoor;
class TitleManager;

// The plain three-line menu that came before the mandala. The router still knows it, but no screen
// leads there.
class TitleMainMenu final : public TitleBase {
public:
    enum State { Idle, ComingIn, Leaving };

    Fader m_mainMenu; // the heading
    Fader m_gameStart;
    Fader m_option;
    Fader m_quit;
    Fader m_checker; // marks the chosen line
    Ref<TitleDoor> m_door;
    Ref<TitleManager> m_manager;

    void StartTitle() override { menuState = ComingIn; }
    void ProcessKey() override;
    void SetMainMenu(int state) { menuState = state; }

private:
    void Start() override;
    void Update() override;

    void StepComingIn();
    void MoveMarker(int direction);
    void Confirm();

    int eventFrame = 0;
    int step = 0;
    int menuState = Idle;
    int m_menuIndex = 0;
};

} // namespace lf
