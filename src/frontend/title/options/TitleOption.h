#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/Transitions.h"

#include <array>

namespace lf {

class BgmSoundPlayer;
class NewMainUI;
class TitleDoor;
class TitleManager;

// The options: music, sound effects and language. A change is stored at once and takes effect on
// leaving. With a pad the keys walk the rows; without, each mark is a button. It also starts the title's
// music.
class TitleOption final : public TitleBase {
public:
    enum Row { MusicRow, EffectsRow, LanguageRow, RowCount };
    static constexpr int kLanguageCount = 4;

    struct Switch {
        Fader on;
        Fader off;
    };

    Ref<NewMainUI> m_mainUI;
    Ref<TitleDoor> m_door;
    Ref<TitleManager> m_manager;
    Ref<BgmSoundPlayer> m_lobbyBGM;

    Fader m_optionTitle;
    Fader m_arrowBack;
    std::array<Fader, RowCount> m_labels;
    std::array<Switch, 2> m_switches; // music and effects
    std::array<Fader, kLanguageCount> m_languages;
    std::array<Fader, 4> m_backings;

    void StartTitle() override;
    void ProcessKey() override;

    // Highlights a row.
    void SelectMenu(int state);
    void RemoveSelections();
    // Sets the music if that is the current row, and else the effects.
    void SelectOption(bool isOff);
    void SelectLanguage(int langState);

private:
    void Start() override;

    void ExternalControllerStatusChange(bool newStatus);
    void SetOptionSetting();
    void ReadPad();
    void ReadButtons();
    void Adjust(int step);
    void Leave();
    Routine HideOptionCoroutine();

    int m_optionState = MusicRow;
    int m_langState = 0;
    bool m_isStopKey = true; // whenever the screen is not up
    bool m_controllerNavigationEnabled = false;
};

} // namespace lf
