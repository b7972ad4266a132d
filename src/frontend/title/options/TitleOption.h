#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/Transitions.h"

#include <array>

namespace lf {

class BgmSoundPlayer;
class NewMainUI;
struct Picture;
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
    // The rows' labels.
    Fader m_bgm;
    Fader m_sfx;
    Fader m_subtitle;
    // Each row's marks, over its backing.
    Fader m_bgmOn;
    Fader m_bgmOff;
    Fader m_bgmBlack;
    Fader m_sfxOn;
    Fader m_sfxOff;
    Fader m_sfxBlack;
    Fader m_langEng;
    Fader m_langChn;
    Fader m_langJpn;
    Fader m_langKor;
    Fader m_langBlack;
    Fader m_langBlack1;
    Fader m_arrowBack;
    // The backings of the music, effects and language rows as they look while the keys are on them.
    std::array<const Picture*, RowCount> m_chosenBackings{};

    void StartTitle() override;
    void ProcessKey() override;

    // Highlights a row and marks it.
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

    std::array<Fader, RowCount> Labels() const { return {m_bgm, m_sfx, m_subtitle}; }
    // Of the music row, or else of the effects.
    Switch SwitchOf(int row) const
    {
        return row == MusicRow ? Switch{m_bgmOn, m_bgmOff} : Switch{m_sfxOn, m_sfxOff};
    }
    std::array<Fader, kLanguageCount> Languages() const
    {
        return {m_langEng, m_langChn, m_langJpn, m_langKor};
    }
    std::array<Fader, 4> Backings() const { return {m_bgmBlack, m_sfxBlack, m_langBlack, m_langBlack1}; }
    std::array<Fader, RowCount> RowBackings() const { return {m_bgmBlack, m_sfxBlack, m_langBlack}; }
    // Shows the marker round that row alone; round none for any other number.
    void MarkRow(int row);

    std::array<const Picture*, RowCount> m_plainBackings{};

    // The settings as they were read on opening and changed since.
    int m_bgmState = 0;
    int m_sfxState = 0;
    int m_langState = 0;
    int m_optionState = MusicRow;
    bool m_isStopKey = true; // whenever the screen is not up
    bool m_controllerNavigationEnabled = false;
};

} // namespace lf
