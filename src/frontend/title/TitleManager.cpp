/*
 * Keeps one title screen current, passes it `ProcessKey` every frame and switches to another by
 * number. `Start` opens the logo and puts the stored state of a run back to its starting values. A
 * switch first replaces the current screen, then calls its `StartTitle`, and raises the event
 * last, so a subscriber that asks for `CurrentScreen` finds the new one.
 */
#include "frontend/title/TitleManager.h"

#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/scene/Time.h"
#include "frontend/title/customize/CustomizeMain.h"
#include "frontend/title/logo/TitleLogo.h"
#include "frontend/title/menu/MainMenuMandara.h"
#include "frontend/title/menu/TitleMainMenu.h"
#include "frontend/title/options/TitleOption.h"
#include "frontend/title/scoreboard/ScoreBoard.h"
#include "frontend/title/select/NewCharacterSelect.h"

namespace lf {

using namespace EnvValue;

void TitleManager::Awake()
{
    // A run may have ended in the middle of a slow-down.
    Time::SetTargetFrameRate(60);
}

void TitleManager::Start()
{
    m_nowTitleMenu = m_logo;
    m_logo->StartTitle();

    CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, 0);
    CustomPlayerPrefs::SetInt(PrefKey::BOSSFIGHT, 0);
    CustomPlayerPrefs::SetInt(PrefKey::DIFFICULT, DIFFICULTY_HARD);
    // `ResultReward` later reads and raises these two counts under the same keys.
    CustomPlayerPrefs::SetInt(PrefKey::LIFECOUNT, BASE_LIFE_COUNT);
    CustomPlayerPrefs::SetInt(PrefKey::BOMBCOUNT, BASE_BOMB_COUNT);
    CustomPlayerPrefs::SetInt(PrefKey::BOSSWARNINGACTIVE, 0);
}

void TitleManager::Update()
{
    if (m_nowTitleMenu)
        m_nowTitleMenu->ProcessKey();
}

void TitleManager::SetTitleState(int modeState)
{
    if (const Ref<TitleBase> screen = ScreenOf(modeState)) {
        m_nowTitleMenu = screen;
        screen->StartTitle();
    }
    Log::Info("Changed menu to: {}", ConvertIntToTitleMenuString(modeState));
    onTitleChange.Raise(modeState);
}

Ref<TitleBase> TitleManager::ScreenOf(int modeState) const
{
    switch (modeState) {
    // The main menu has two entrances: this number leads to the mandala screen,
    // `TITLE_MAIN_MENU_BACK` straight to the menu itself.
    case TITLE_MAIN_MENU:
        return m_mainMandara;
    case TITLE_CHAR_SELECT:
        return m_charSelectMenu;
    case TITLE_MAIN_MENU_BACK:
        return m_mainMenu;
    case TITLE_CUSTOMIZE:
        return m_customizeMenu;
    case TITLE_OPTION:
        return m_option;
    case TITLE_SCORE_BOARD:
        return m_scoreBoard;
    default:
        return nullptr;
    }
}

std::string_view TitleManager::ConvertIntToTitleMenuString(int value)
{
    constexpr std::string_view kNames[] = {"Unkown menu",    "Main menu", "Character selection",
                                           "Main menu back", "Customize", "Options",
                                           "Scoreboard"};
    // A name's position is the number it stands for, so the order matters. Numbers outside 0 to 6,
    // such as -1 or 7, give entry 0.
    return kNames[value >= 0 && value < std::ssize(kNames) ? value : 0];
}

} // namespace lf
