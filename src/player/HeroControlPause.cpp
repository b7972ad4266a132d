// The pause of the whole game, and the ways out of it.

#include "player/HeroControl.h"

#include "core/EnvValue.h"
#include "core/platform/PlatformManager.h"
#include "engine/input/Input.h"
#include "frontend/pause/PauseMenu.h"
#include "player/Hero.h"
#include "player/coop/CoopHero.h"
#include "player/hud/InGameUI.h"
#include "player/ship/StoredScore.h"
#include "scoring/ScoreUI.h"

namespace lf {
namespace {

namespace Prefs = CustomPlayerPrefs;

constexpr int kChoiceCount = 3;
constexpr int kDoorClosingFrames = 122;

} // namespace

HeroControl::RunCounters HeroControl::RunCounters::Load()
{
    return {.highScore = Prefs::GetString(PrefKey::HIGHSCORE),
            .score = Prefs::GetString(PrefKey::SCORE),
            .scoreItemAll = Prefs::GetString(PrefKey::SCOREITEMCOUNTALL),
            .scoreItemCount = Prefs::GetInt(PrefKey::SCOREITEMCOUNT),
            .lifeCount = Prefs::GetInt(PrefKey::LIFECOUNT),
            .bombCount = Prefs::GetInt(PrefKey::BOMBCOUNT),
            .coopLifeCount = Prefs::GetInt(PrefKey::COOPLIFECOUNT),
            .coopBombCount = Prefs::GetInt(PrefKey::COOPBOMBCOUNT)};
}

void HeroControl::RunCounters::Store() const
{
    Prefs::SetString(PrefKey::HIGHSCORE, highScore);
    Prefs::SetString(PrefKey::SCORE, score);
    Prefs::SetString(PrefKey::SCOREITEMCOUNTALL, scoreItemAll);
    Prefs::SetInt(PrefKey::SCOREITEMCOUNT, scoreItemCount);
    Prefs::SetInt(PrefKey::LIFECOUNT, lifeCount);
    Prefs::SetInt(PrefKey::BOMBCOUNT, bombCount);
    Prefs::SetInt(PrefKey::COOPLIFECOUNT, coopLifeCount);
    Prefs::SetInt(PrefKey::COOPBOMBCOUNT, coopBombCount);
}

void HeroControl::ProcessPauseKeys()
{
    const InputPlayer& input = Input::Player(0);
    const bool hasPadChanged = std::exchange(pauseTrigger, false);
    const bool isPausePressed = input.WasPressed(Action::Pause);

    // While player 2 fights on, a fallen player 1 rejoins with these keys. Under a menu they are the menu's.
    const bool areContinueKeys = m_coopHero && player->IsDead() && !isEscape;
    if (hasPadChanged || (isPausePressed && !areContinueKeys))
        TogglePause();
    else if (areContinueKeys && player->IsAwaitingContinue() &&
             (isPausePressed || input.WasPressed(Action::Enter)))
        player->StartContinue(false);

    if (isEscape)
        ProcessCursorKeys();
}

void HeroControl::ProcessCursorKeys()
{
    const Directions held = Directions::Read();
    const bool isAnyHeld = held.left || held.right || held.up || held.down;
    if (keysReleased && (held.up || held.down))
        ProcessMoveButton(held.up);
    keysReleased = !isAnyHeld && (keysReleased || !Input::Player(0).WasPressed(Action::Enter));
}

void HeroControl::ProcessMoveButton(bool isUp)
{
    pauseState = (pauseState + (isUp ? kChoiceCount - 1 : 1)) % kChoiceCount;
}

void HeroControl::TogglePause()
{
    if (!isEscape)
        Pause(PauseMenu::kPauseForm);
    else if (!m_isGameOverPause)
        Resume();
}

void HeroControl::StartPause()
{
    m_isGameOverPause = true;
    Pause(PauseMenu::kGameOverForm);
}

void HeroControl::CoopPause()
{
    if (!m_isGameOverPause)
        Pause(PauseMenu::kPauseForm);
}

void HeroControl::Pause(int menuType)
{
    // A death fall can end behind the closing doors; the choice that closed them stands.
    if (m_isChangeScnee)
        return;
    pauseMenu->ShowMenu(menuType);
    pauseState = kResume;
    Broadcast(Message::OnPauseGame);
    isEscape = true;
}

void HeroControl::Resume()
{
    // Whatever was put away during the pause must not come back frozen.
    Broadcast(Message::OnResumeGame, Audience::AllObjects);
    InitKey();
    pauseMenu->HideMenu();
}

void HeroControl::ProcessOkButton(int _pauseState)
{
    if (_pauseState != kOwnCursor)
        pauseState = _pauseState;

    if (pauseState == kRestart || pauseState == kExit) {
        StartRoutine(ChangeScene(pauseState));
    } else if (pauseState == kResume) {
        if (pauseMenu->GetPauseType() == PauseMenu::kGameOverForm && player->IsDead()) {
            player->StartContinue(false);
            if (m_coopHero)
                m_coopHero->StartContinue();
            m_isGameOverPause = false;
        }
        Resume();
    }
}

Routine HeroControl::ChangeScene(int choice)
{
    m_isChangeScnee = true;
    player->SetHeroKey(true);
    ingameUI->MoveBackUI(InGameUI::kDoorsCloseToLeave, 0.01f);
    co_await Frames(kDoorClosingFrames);
    if (choice == kExit)
        ExitToTitle();
    else
        Restart();
}

void HeroControl::ExitToTitle()
{
    scoreUI->SaveHighScore();
    if (!EnvValue::IS_COOP_MODE)
        PlatformManager::Instance().SetScore(SScoreInfo::OfRun());
    LoadScene("title");
}

void HeroControl::Restart()
{
    if (Prefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_BOSSRUSH) {
        ClearStoredScore();
        Prefs::SetInt(PrefKey::LIFECOUNT, EnvValue::BASE_LIFE_COUNT);
        Prefs::SetInt(PrefKey::BOMBCOUNT, EnvValue::BASE_BOMB_COUNT);
        LoadScene("bossRush");
    } else {
        m_restart.Store();
        LoadScene("gameScene");
    }
}

} // namespace lf
