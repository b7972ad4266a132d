#pragma once

#include "engine/scene/Scene.h"

namespace lf {

namespace Message {
inline constexpr std::string_view OnPauseGame = "OnPauseGame";
inline constexpr std::string_view OnResumeGame = "OnResumeGame";
inline constexpr std::string_view OnDeadEnemy = "OnDeadEnemy";
inline constexpr std::string_view BossDeadInvincible = "BossDeadInvincible";
inline constexpr std::string_view OutScreen = "OutScreen";
} // namespace Message

// A component that hears the pause. Pausing stops nothing by itself: each step and routine tests
// `isPause` if it is meant to hold still. One made during a pause does not know of it.
class Pausable : public Component {
public:
    bool isPause = false;

    virtual void OnPauseGame() { isPause = true; }
    virtual void OnResumeGame() { isPause = false; }

protected:
    // An override that answers more messages must call this one.
    void OnMessage(std::string_view message) override
    {
        if (message == Message::OnPauseGame)
            OnPauseGame();
        else if (message == Message::OnResumeGame)
            OnResumeGame();
    }
};

} // namespace lf
