/*
 * Plays the opening as four timed steps, then waits for a button and hands over to the main menu.
 * Update counts frames and performs a step when its wait runs out; the last step changes the
 * state, which ends the counting and lets ProcessKey listen. Two static flags outlive the object,
 * so a later title skips both the parade and the button.
 */
#include "frontend/title/logo/TitleLogo.h"

#include "core/EnvValue.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleDoor.h"

namespace lf {
namespace {

enum Step { ShowStudio, LiftCover, OpenDoors, ShowName };

// Indexed by Step. The count must pass the number: with 120, the first 121 calls wait and the
// 122nd performs the step.
constexpr int kFramesBeforeStep[] = {120, 100, 70, 70};

} // namespace

void TitleLogo::Start()
{
    logo = Find<DirectionObject>("logo");
}

void TitleLogo::StartTitle()
{
    if (m_AlreadySeenLogoParade) {
        m_titleState = State::WaitingForKey;
        m_skipToMain = true;
    } else {
        m_titleState = State::Parade;
        m_AlreadySeenLogoParade = true;
    }
}

void TitleLogo::Update()
{
    if (m_titleState != State::Parade || eventFrame++ <= kFramesBeforeStep[step])
        return;
    eventFrame = 0;
    PerformStep();
}

void TitleLogo::PerformStep()
{
    switch (step) {
    case ShowStudio:
        FadeIn({logo}, 0.1f);
        m_mainUI->ShowMainUI(true);
        break;
    case LiftCover:
        FadeOut({logo}, 0.02f);
        FadeOut({m_fadeOut}, 0.03f);
        break;
    case OpenDoors:
        m_door->OpenBackUI(0.01f);
        break;
    case ShowName:
        FadeIn({m_title}, 0.03f);
        FadeIn({m_circle}, 0.04f);
        EndTitle();
        // Returning here leaves step at its last value, so it stays a valid index into
        // kFramesBeforeStep.
        return;
    }
    ++step;
}

void TitleLogo::ProcessKey()
{
    if (m_titleState != State::WaitingForKey || m_title->IsAlphaStart())
        return;
    if (!Input::Player(0).WasAnyPressed() && !m_skipToMain)
        return;
    m_door->CloseBackUI(0.04f);
    FadeOut({m_title, m_circle, m_fadeOut}, 0.03f);
    m_manager->SetTitleState(EnvValue::TITLE_MAIN_MENU);
}

Routine TitleLogo::WaitOutParade()
{
    co_await Seconds(14);
}

Routine TitleLogo::TESTTEST()
{
    m_door->CloseBackUI(0.04f);
    co_await Frames(40);
    m_manager->SetTitleState(EnvValue::TITLE_CHAR_SELECT);
}

} // namespace lf
