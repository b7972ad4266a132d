/*
 * Runs a three-line menu that fades in by stages, moves a marker with the keys and leaves for the
 * character selection. StartTitle sets menuState, and Update then does the timed work, counting
 * updates in eventFrame for both the entrance and the exit. Confirm only starts the exit; the
 * change of screen follows from Update.
 */
#include "frontend/title/menu/TitleMainMenu.h"

#include "core/EnvValue.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/TitleDoor.h"

namespace lf {
namespace {

enum Line { GameStartLine, OptionLine, QuitLine, LineCount };

constexpr int kBeatFrames = 30;
constexpr float kFadeSpeed = 0.015f;
constexpr float kDimAlpha = 0.5f;

} // namespace

void TitleMainMenu::Start()
{
    Init();
    FadeOut({m_mainMenu, m_gameStart, m_option, m_quit, m_checker}, 1);
}

void TitleMainMenu::Update()
{
    if (menuState == ComingIn) {
        // Step 0 runs at once. Each later step waits until eventFrame reaches 31, so the four
        // steps come 31 updates apart.
        if (step == 0 || eventFrame > kBeatFrames)
            StepComingIn();
        ++eventFrame;
    } else if (menuState == Leaving && ++eventFrame > kBeatFrames) {
        m_manager->SetTitleState(EnvValue::TITLE_CHAR_SELECT);
        menuState = Idle;
    }
}

void TitleMainMenu::StepComingIn()
{
    eventFrame = 0;
    switch (step++) {
    case 0:
        FadeIn({m_mainMenu}, kFadeSpeed);
        break;
    case 1:
        FadeIn({m_gameStart, m_checker}, kFadeSpeed);
        break;
    case 2:
        FadeIn({m_option}, kFadeSpeed, kDimAlpha);
        break;
    default:
        FadeIn({m_quit}, kFadeSpeed, kDimAlpha);
        // Back to the first step, so that the next StartTitle plays the whole entrance again.
        step = 0;
        menuState = Idle;
    }
}

void TitleMainMenu::ProcessKey()
{
    const InputPlayer& player = Input::Player(0);
    if (player.WasPressed(Action::Down) || player.WasPressed(Action::Right))
        MoveMarker(1);
    else if (player.WasPressed(Action::Up) || player.WasPressed(Action::Left))
        MoveMarker(-1);
    if (player.WasReleased(Action::Enter))
        Confirm();
}

void TitleMainMenu::MoveMarker(int direction)
{
    // The index goes round: up from the first line, 0, leads to QuitLine, 2.
    m_menuIndex = StepAround(m_menuIndex, direction, LineCount);
    const Fader lines[LineCount] = {m_gameStart, m_option, m_quit};
    for (const Fader& line : lines)
        line->SetAlpha(kDimAlpha);
    FadeIn({lines[m_menuIndex]}, 1);
    m_checker->transform.SetY(lines[m_menuIndex]->transform.Position().y);
}

void TitleMainMenu::Confirm()
{
    sfx->PlayFxSound(FxSoundPlayer::MENU_SELECT);
    if (m_menuIndex == QuitLine) {
        Quit();
    } else if (m_menuIndex == GameStartLine) {
        m_door->CloseBackUI(0.06f);
        menuState = Leaving;
        // Restarts the count that the entrance also uses; Update changes the screen on the 31st
        // update from here, after the door has begun to close.
        eventFrame = 0;
    }
}

} // namespace lf
