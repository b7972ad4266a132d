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
// The scene changes in this frame after the choice, once the doors have closed.
constexpr int kDoorClosingFrames = 122;

} // namespace

void HeroControl::KeepRestartValues()
{
    m_restartHighScore = Prefs::GetString(PrefKey::HIGHSCORE);
    m_restartScoreItemAll = Prefs::GetString(PrefKey::SCOREITEMCOUNTALL);
    m_restartScore = Prefs::GetString(PrefKey::SCORE);
    m_restartScoreItemCount = Prefs::GetInt(PrefKey::SCOREITEMCOUNT);
    m_restartLifeCount = Prefs::GetInt(PrefKey::LIFECOUNT);
    m_restartBombCount = Prefs::GetInt(PrefKey::BOMBCOUNT);
    m_restartCoopLifeCount = Prefs::GetInt(PrefKey::COOPLIFECOUNT);
    m_restartCoopBombCount = Prefs::GetInt(PrefKey::COOPBOMBCOUNT);
}

void HeroControl::RestoreRestartValues() const
{
    Prefs::SetString(PrefKey::HIGHSCORE, m_restartHighScore);
    Prefs::SetString(PrefKey::SCOREITEMCOUNTALL, m_restartScoreItemAll);
    Prefs::SetInt(PrefKey::SCOREITEMCOUNT, m_restartScoreItemCount);
    Prefs::SetString(PrefKey::SCORE, m_restartScore);
    Prefs::SetInt(PrefKey::LIFECOUNT, m_restartLifeCount);
    Prefs::SetInt(PrefKey::BOMBCOUNT, m_restartBombCount);
    Prefs::SetInt(PrefKey::COOPLIFECOUNT, m_restartCoopLifeCount);
    Prefs::SetInt(PrefKey::COOPBOMBCOUNT, m_restartCoopBombCount);
}

void HeroControl::ProcessPauseKeys()
{
    const InputPlayer& input = *m_playerInput;
    // While player 2 fights on, a fallen player 1 rejoins with these keys, and a new pad is as good as
    // one, at once, even in the middle of his fall. A fall to his next life brings him back by itself,
    // keeping his score, which the keys would trade for fresh lives: a key pressed then is spent, and a
    // new pad waits for the fall to end. Under the game-over form the keys are the menu's, whose continue
    // brings both ships back.
    const bool isDownInCoop = m_coopHero && player->IsDead();
    const bool isFallingToNextLife = isDownInCoop && player->IsFallingToNextLife();
    const bool hasPadChanged = !isFallingToNextLife && std::exchange(pauseTrigger, false);
    const bool isPausePressed = input.WasPressed(Action::Pause);
    const bool areContinueKeys = isDownInCoop && !m_isGameOverPause;
    // Enter on the pause form's restart or exit is that choice alone: a continue would first clear the
    // score that the exit keeps.
    const bool isEnterAChoice = isEscape && pauseMenu->GetSelection() != PauseMenu::kResumeOrContinue;
    const bool isEnterPressed = input.WasPressed(Action::Enter) && !isEnterAChoice;
    const bool wantsToRejoin = hasPadChanged || isPausePressed || isEnterPressed;
    if (!areContinueKeys) {
        if (hasPadChanged || isPausePressed)
            TogglePause();
    } else if (wantsToRejoin && !isFallingToNextLife) {
        player->StartContinue(false);
    }

    if (isEscape)
        ProcessCursorKeys();
}

void HeroControl::ProcessCursorKeys()
{
    const Directions held = Directions::Read(*m_playerInput);
    const bool isAnyHeld = held.left || held.right || held.up || held.down;
    if (keysReleased && (held.up || held.down))
        ProcessMoveButton(held.up);
    keysReleased = !isAnyHeld && (keysReleased || !m_playerInput->WasPressed(Action::Enter));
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
        moveSceneState = pauseState == kExit ? kMoveSceneTitle : kMoveSceneRestart;
        StartRoutine(ChangeScene());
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

Routine HeroControl::ChangeScene()
{
    m_isChangeScnee = true;
    player->SetHeroKey(true);
    ingameUI->MoveBackUI(InGameUI::kDoorsCloseToLeave, 0.01f);
    for (waitFrame = 0; waitFrame < kDoorClosingFrames; ++waitFrame)
        co_await NextFrame();
    if (moveSceneState == kMoveSceneTitle)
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
        RestoreRestartValues();
        LoadScene("gameScene");
    }
}

} // namespace lf
