/*
 * Shows the pause or game-over form and turns input into one choice for HeroControl. ShowMenu ends
 * what an earlier opening left running, arranges the entries, fills in rank and score, and starts
 * ProcessKeys, which polls once a frame until something is chosen. Selection works on the three
 * slots of m_menuOptions, whose first slot holds either resume or continue. The score appears at
 * once from the cache and is corrected when the leaderboard answers.
 */
#include "frontend/pause/PauseMenu.h"

#include "core/EnvValue.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/sprites/ToggleSprite.h"
#include "core/tween/DirectionObject.h"
#include "engine/input/Input.h"
#include "frontend/ranking/ScoreManager.h"
#include "player/HeroControl.h"
#include "scoring/ScoreUI.h"
#include "scoring/digits/NewNumbers.h"

namespace lf {
namespace {

constexpr float kDimSpeed = 0.1f;
constexpr float kDimAlpha = 0.7f;

void SetShown(Ref<DirectionObject> piece, bool isShown)
{
    piece->StartAlpha(isShown, /*fadeSpeed=*/1);
}

} // namespace

void PauseMenu::Start()
{
    menuResume = FindOption("resume");
    menuRestart = FindOption("restart");
    menuExit = FindOption("exit");
    menuContinue = FindOption("continue");
    m_menuOptions = {menuResume, menuRestart, menuExit};
    // A pad that is connected or lost while the menu is open reaches RefreshPauseMenu this way,
    // without polling.
    m_heroControl->ExternalControllerConnectedStatusChange.Subscribe(*this,
                                                                     &PauseMenu::ControllerStatusChange);
}

PauseMenu::MenuOption PauseMenu::FindOption(std::string_view name) const
{
    // An entry's picture and its toggle are looked up under the same name, so the two children
    // must be named alike.
    return {FindChild<DirectionObject>(name), FindChild<ToggleSprite>(name)};
}

void PauseMenu::ShowMenu(int type)
{
    // Opening the menu twice in a row would otherwise leave two key loops running. This also has
    // to precede setHighScoreDisplay, whose subscription it would remove.
    StopListening();
    m_pauseType = type;
    const bool isGameOver = type == kGameOverForm;
    // The slot must be set before ShowMarker, since Select lights and measures whatever entry is
    // in it.
    m_menuOptions[kResumeOrContinue] = isGameOver ? menuContinue : menuResume;

    SetPanelShown(true);
    for (const auto& piece : {m_noLives, m_noLivesShadow, menuContinue.dirObj})
        SetShown(piece, isGameOver);
    SetShown(menuResume.dirObj, !isGameOver);
    // All four entries are turned off here because Select reaches only the three in the slots; a
    // continue entry lit by an earlier game over would stay lit in the pause form.
    for (const MenuOption& option : {menuResume, menuRestart, menuExit, menuContinue})
        option.spriteToggle->TurnOff();
    if (m_heroControl->IsExternalControllerConnected())
        ShowMarker();

    setHighScoreDisplay();
    m_isListening = true;
    StartRoutine(ProcessKeys());
}

void PauseMenu::HideMenu()
{
    StopListening();
    SetPanelShown(false);
    for (const auto& piece :
         {menuResume.dirObj, menuContinue.dirObj, m_noLives, m_noLivesShadow, m_selectionMarker})
        SetShown(piece, false);
}

// All that the two forms have in common.
void PauseMenu::SetPanelShown(bool isShown)
{
    for (const auto& piece : {m_leftFlower, m_leftSymbol, m_rightSymbol, m_rightCloud, m_rankBg, m_rankLabel,
                              m_scoreLabel, m_yourBestLabel, m_line, menuRestart.dirObj, menuExit.dirObj})
        SetShown(piece, isShown);
    m_scoreObject->SetActive(isShown);
    m_rankObject->SetActive(isShown);
    m_pauseFadeOut->StartAlpha(isShown, kDimSpeed, true, kDimAlpha);
}

void PauseMenu::StopListening()
{
    // With the flag down, RefreshPauseMenu ignores pad changes, so a marker cannot appear over a
    // closed menu.
    m_isListening = false;
    StopAllRoutines();
    PlatformManager::Instance().OnGetUsersResult.Unsubscribe(*this);
}

void PauseMenu::RefreshPauseMenu(bool isPadConnected)
{
    // A closed menu has no marker to show; it looks for a pad when it opens.
    if (!m_isListening)
        return;
    if (isPadConnected) {
        ShowMarker();
        return;
    }
    for (const MenuOption& option : m_menuOptions)
        option.spriteToggle->TurnOff();
    SetShown(m_selectionMarker, false);
}

void PauseMenu::ShowMarker()
{
    // The marker is placed before it is shown, and it starts on the first entry each time it
    // appears.
    Select(kResumeOrContinue);
    m_selectionMarker->gameObject.SetActive(true);
    SetShown(m_selectionMarker, true);
}

void PauseMenu::Select(int optionId)
{
    m_currentOptionId = optionId;
    for (int id = 0; id < std::ssize(m_menuOptions); ++id)
        m_menuOptions[id].spriteToggle->SetState(id == optionId);
    const Vec3 entry = m_menuOptions[optionId].dirObj->transform.LocalPosition();
    m_selectionMarker->transform.SetLocalPosition(entry + markerOffset);
}

Routine PauseMenu::ProcessKeys()
{
    std::optional<int> choice;
    while (!choice) {
        // Waiting first keeps the press that opened the menu from choosing in it.
        co_await NextFrame();
        // The pad is read first, and touch only counts in a frame in which the pad has chosen
        // nothing.
        if (m_heroControl->IsExternalControllerConnected())
            choice = ReadPad();
        if (!choice)
            choice = ReadTouch();
    }
    // Listening ends before the choice is handed over. In the other order, a handler that opened
    // the menu again would have its new key loop stopped here.
    StopListening();
    m_heroControl->ProcessOkButton(*choice);
}

// Moves the selection or returns a choice; moving alone returns nothing, so the loop goes on.
// Pause and Back answer with the first entry whatever is selected, which means resume in one form
// and continue in the other.
std::optional<int> PauseMenu::ReadPad()
{
    const InputPlayer& input = Input::Player(0);
    // The count is added before subtracting 1 to keep the remainder from going negative. With 3
    // entries, Up from 0 gives 2 % 3 = 2, and Down from 2 gives 3 % 3 = 0.
    const int count = static_cast<int>(m_menuOptions.size());
    if (input.WasPressed(Action::Up))
        Select((m_currentOptionId + count - 1) % count);
    else if (input.WasPressed(Action::Down))
        Select((m_currentOptionId + 1) % count);
    else if (input.WasPressed(Action::Shoot) || input.WasPressed(Action::Enter))
        return m_currentOptionId;
    else if (input.WasPressed(Action::Pause) || input.WasPressed(Action::Back))
        return kResumeOrContinue;
    return std::nullopt;
}

std::optional<int> PauseMenu::ReadTouch()
{
    for (const int id : {kResumeOrContinue, kRestart, kExit}) {
        if (Input::Player(0).IsHeld(CustomAction(id))) {
            // Selecting the touched entry keeps GetSelection in step with the choice that is
            // returned.
            Select(id);
            return id;
        }
    }
    return std::nullopt;
}

SScoreInfo PauseMenu::CachedRow(int mode) const
{
    // Co-op has a best score, but no leaderboard and so no rank.
    SScoreInfo row;
    if (EnvValue::IS_COOP_MODE)
        row.score = CustomPlayerPrefs::GetString(PrefKey::COOPHIGHSCORE);
    else
        row = m_ScoreManager->GetRankInfo(mode, 0);
    // A row that no answer has filled yet names no mode.
    row.mode = mode;
    return row;
}

void PauseMenu::setHighScoreDisplay()
{
    const int mode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
    SScoreInfo row = CachedRow(mode);
    const std::uint64_t best = ParseScore(row.score);
    // With a best of 5000, a run of 3000 shows 5000 and stores it as the high score, while a run
    // of 7000 shows 7000 and is submitted. An equal score is submitted too.
    const std::uint64_t score = scoreUI->GetScore();
    currentRank->SetNumber(row.rank);
    highScore->SetNumber(std::max(best, score));
    if (score < best)
        CustomPlayerPrefs::SetScore(PrefKey::HIGHSCORE, best);

    // In co-op the work ends here, before anything is sent to or asked of a leaderboard.
    if (EnvValue::IS_COOP_MODE)
        return;
    if (score >= best) {
        row.score = std::to_string(score);
        PlatformManager::Instance().SetScore(row);
    }
    // Subscribing before the request lets an answer that comes during the call be heard.
    PlatformManager::Instance().OnGetUsersResult.Subscribe(*this, &PauseMenu::updateRankNumber);
    PlatformManager::Instance().GetUsersRank(mode);
}

void PauseMenu::updateRankNumber(bool /*success*/, const std::vector<SScoreInfo>& rows)
{
    // Every listener hears every answer, also those that the rank cache asked for.
    if (rows.empty() || rows.front().mode != CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE))
        return;
    // The answer may not yet include the score submitted on opening, so the larger one counts:
    // 6000 answered against a run of 7000 shows and stores 7000.
    const std::uint64_t best = std::max(ParseScore(rows.front().score), scoreUI->GetScore());
    currentRank->SetNumber(rows.front().rank);
    highScore->SetNumber(best);
    CustomPlayerPrefs::SetScore(PrefKey::HIGHSCORE, best);
}

} // namespace lf
