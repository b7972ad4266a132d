#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/Transitions.h"

namespace lf {

class NewMainUI;
class TitleDoor;
class TitleManager;

// The opening parade: the studio's mark, the doors, the game's name, and then a wait for any button.
// It plays once in a process; later titles go straight to the menu.
class TitleLogo final : public TitleBase {
public:
    Ref<TitleDoor> m_door;
    Ref<TitleManager> m_manager;
    Ref<NewMainUI> m_mainUI;
    Fader m_fadeOut;
    Fader m_title;
    Fader m_circle;

    void StartTitle() override;
    void ProcessKey() override;
    // Cuts the parade short.
    void EndTitle() { m_titleState = State::WaitingForKey; }

    // Forgets that the parade was seen, as in a new process.
    static void Reset() { m_AlreadySeenLogoParade = m_skipToMain = false; }

    // Aids for trying out the opening.
    Routine WaitOutParade();
    Routine TESTTEST();

private:
    enum class State { Idle, Parade, WaitingForKey };

    void Start() override;
    void Update() override;

    void PerformStep();

    Fader logo;
    int step = 0;
    int eventFrame = 0;
    State m_titleState = State::Idle;

    static inline bool m_AlreadySeenLogoParade = false;
    static inline bool m_skipToMain = false;
};

} // namespace lf
