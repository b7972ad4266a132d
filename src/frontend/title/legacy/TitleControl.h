#pragma once

#include "engine/scene/Component.h"

namespace lf {

class FxSoundPlayer;
class TitleManagerNew;

// The legacy title's keys: up and down walk the three entries, Enter on "exit" quits, and the start
// entry only answers with a sound. A finger picks an entry, and a second tap on it is Enter.
class TitleControl final : public Component {
public:
    static constexpr int MENU_GAME_START = 0;
    static constexpr int MENU_OPTION = 1;
    static constexpr int MENU_EXIT = 2;
    static constexpr int MENU_COUNT = 3;

    Ref<TitleManagerNew> manager;
    bool isStopKey = true; // until the intro is over

    int MenuIndex() const { return menuIndex; }
    void SetMenuIndex(int index) { menuIndex = index; }
    // A tap on an entry's picture.
    void TouchEntry(int index);

private:
    void Start() override;
    void Update() override;

    void ProcessMainMenu();
    void ProcessCharacterSelect();
    void ProcessTouch();
    void MoveCursor(int step);
    void SelectEntry();

    Ref<FxSoundPlayer> sfxPlayer;
    int menuIndex = MENU_GAME_START;
};

} // namespace lf
