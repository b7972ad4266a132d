/*
 * Runs the ranking screen from its opening to the return to the main menu. Each change of mode
 * goes through `RequestBoard`, which shows cached rows, subscribes to the answer, sends the
 * request and starts a routine that limits the wait. An answer for the mode on show replaces the
 * rows and refreshes the cache. `m_isShowingScores` tells the routines and the answer whether the
 * board is still open, while `m_isStopKey` both locks left and right and marks a request as
 * pending.
 */
#include "frontend/title/scoreboard/ScoreBoard.h"

#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/input/UIKeyController.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleBack.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "frontend/title/scoreboard/ScoreInfo.h"

#include <algorithm>

namespace lf {
namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kYellow{1, 0.92f, 0.016f};

constexpr float kPollSeconds = 0.5f;
// Some back-ends never answer a request for the top rows.
constexpr int kPollsBeforeGivingUp = 2;

// The player's rows that are not among the best take the last places.
ScoreBoard::Rows Merge(ScoreBoard::Rows top, ScoreBoard::Rows own)
{
    // Rows for which `CompareTo` is negative go first, so they are the first to get a place below.
    std::ranges::stable_sort(own,
                             [](const auto& a, const auto& b) { return ScoreBoard::SortScore(a, b) < 0; });
    // From here on the list never exceeds the row count, which `ShowRow` relies on when it indexes
    // `m_scoreInfo`.
    top.resize(std::min<std::size_t>(top.size(), ScoreBoard::SCORE_INFO_COUNT));
    const auto isMissing = [&](const SScoreInfo& row) { return std::ranges::find(top, row) == top.end(); };
    // With ten top rows and two missing own rows, the last two top rows go and the own ones fill
    // places nine and ten.
    for (const SScoreInfo& row : own) {
        if (isMissing(row) && !top.empty())
            top.pop_back();
    }
    // Missing rows are looked up afresh, since the loop above may have dropped a top row that is
    // also one of the player's.
    for (const SScoreInfo& row : own) {
        if (isMissing(row) && top.size() < ScoreBoard::SCORE_INFO_COUNT)
            top.push_back(row);
    }
    return top;
}

} // namespace

void ScoreBoard::Start()
{
    Init();
    for (Ref<ScoreInfo>& row : m_scoreInfo)
        row = Instantiate<ScoreInfo>(m_scoreInfoObj);
    m_scoreManager = GetComponent<ScoreManager>();
    // The helper exists only from here on, so `RequestBoard` must not run before `Start`.
    m_scoreRequestHelper.emplace();
}

Routine ScoreBoard::ShowRankingBoard()
{
    m_isShowingScores = true;
    m_isStopKey = true;
    m_cancelPressed = false;
    if (CustomPlayerPrefs::GetInt(PrefKey::ACH_RAISINGHELL) == 1)
        PlatformManager::Instance().UnlockAchievement(AchievementID::RaisingHell);

    co_await NextFrame();
    SetBoardActive(true);
    RequestBoard(m_nowMode);
    m_background->Enlarge();
    m_mainUI->HideMainUI(true);

    co_await LongerThan(0.5f);
    // Cancel works during this wait too. Without this check the doors would be sent open again
    // after `HideRankingBoard` had begun to close them.
    if (!m_isShowingScores)
        co_return;
    m_isStopKey = false;
    m_door->FullOpen();
}

Routine ScoreBoard::HideRankingBoard()
{
    // Cleared first, so that an answer arriving during the closing does not fill the rows again.
    m_isShowingScores = false;
    m_isStopKey = true;

    co_await NextFrame();
    m_door->CloseBackUI(0.05f);
    m_mainUI->ShowMainUI(true);

    // The rows and pictures stay in place for this time while the doors move, and are cleared only
    // afterwards.
    co_await LongerThan(1.5f);
    ClearScoreData();
    SetBoardActive(false);
    SetModePic(-1);
    m_manager->SetTitleState(EnvValue::TITLE_MAIN_MENU);
}

void ScoreBoard::ProcessKey()
{
    // Tested before the lock, so the player can leave while a request is pending. The flag stays
    // set until the board is next opened.
    if (!m_cancelPressed && m_keyControl->GetCancelKey()) {
        m_cancelPressed = true;
        StartRoutine(HideRankingBoard());
    }
    if (m_isStopKey)
        return;

    m_keyControl->CheckNeutralAxis();
    if (m_keyControl->GetRightKey())
        ChangeMode(1);
    if (m_keyControl->GetLeftKey())
        ChangeMode(-1);
}

void ScoreBoard::ChangeMode(int step)
{
    m_nowMode = StepAround(m_nowMode, step, MODE_COUNT);
    RequestBoard(m_nowMode);
}

void ScoreBoard::RequestBoard(int gameMode)
{
    ClearScoreData();
    SetModePic(m_nowMode);
    PrefillWithCachedData(m_nowMode);
    // Must be set before the wait starts, because `WaitForRankingData` polls only while this is
    // true.
    m_isStopKey = true;

    // An earlier request may still be unanswered.
    m_scoreRequestHelper->RankingRetrieved.Unsubscribe(*this);
    // A leftover wait from the previous mode would otherwise run out early and unlock the keys
    // during the new request.
    StopRoutine(m_waiting);

    // Subscribed before the request goes out, so that even an immediate answer is received.
    m_scoreRequestHelper->RankingRetrieved.Subscribe(*this, &ScoreBoard::OnRankingRetreived);
    m_scoreRequestHelper->RequestsScoresForGameMade(gameMode, 1, SCORE_INFO_COUNT);
    m_waiting = StartRoutine(WaitForRankingData());
}

Routine ScoreBoard::WaitForRankingData()
{
    TintArrows(kGrey);
    m_textLoading->text = LocalizeManager::GetExplain("MENU_SCORE_WAIT");
    // Two polls of 0.5 seconds give up after about one second; an answer or a closing board ends
    // the loop at the next poll. Giving up leaves the subscription in place, so a late answer can
    // still update the rows.
    for (int poll = 0; poll < kPollsBeforeGivingUp && m_isStopKey && m_isShowingScores; ++poll)
        co_await Seconds(kPollSeconds);

    // A closing board keeps its keys locked.
    if (m_isShowingScores)
        m_isStopKey = false;
    TintArrows(kWhite);
    m_textLoading->text.clear();
}

void ScoreBoard::OnRankingRetreived(int gameMode, Rows topScores, Rows userScores)
{
    Log::Info("Reteived ranking for game mode '{0}' with '{1}' top scores and '{2}' user scores", gameMode,
              topScores.size(), userScores.size());
    // An empty answer leaves the cached rows on show, and one for a mode the player has left is
    // not drawn.
    if (!topScores.empty() && gameMode == m_nowMode && m_isShowingScores) {
        ClearScoreData();
        int index = 0;
        for (const SScoreInfo& row : Merge(std::move(topScores), std::move(userScores))) {
            ShowRow(index, row, m_scoreRequestHelper->IsUserScore(row) ? kYellow : kWhite);
            m_scoreManager->SetCachedRankData(index++, row);
        }
    }
    m_isStopKey = false;
    m_scoreRequestHelper->RankingRetrieved.Unsubscribe(*this);
}

void ScoreBoard::PrefillWithCachedData(int mode)
{
    for (int index = 0; index < SCORE_INFO_COUNT; ++index) {
        const SScoreInfo row = m_scoreManager->GetRankInfo(mode, index);
        // A place with no score or no soul count in the cache stays blank.
        if (!row.score.empty() && !row.soulCount.empty())
            ShowRow(index, row, kWhite);
    }
}

void ScoreBoard::SetRankInfo(int mode)
{
    for (int index = 0; index < SCORE_INFO_COUNT; ++index) {
        SScoreInfo row = m_scoreManager->GetRankInfo(mode, index);
        row.rank = index + 1;
        ShowRow(index, row, kWhite);
    }
}

void ScoreBoard::ShowRow(int index, const SScoreInfo& row, Color color)
{
    m_scoreInfo[index]->SetRankInfo(index, row.rank, row.name, row.score, row.soulCount, row.heroIndex);
    // The tint has to follow the filling, which creates new glyphs.
    m_scoreInfo[index]->HighlightScoreInfo(color);
}

void ScoreBoard::ClearScoreData()
{
    for (const Ref<ScoreInfo>& row : m_scoreInfo)
        row->DestroyScoreInfo();
}

void ScoreBoard::SetModePic(int mode)
{
    for (int index = 0; index < MODE_COUNT; ++index)
        m_modePic[index]->SetActive(index == mode);
}

void ScoreBoard::SetBoardActive(bool isActive)
{
    for (const Ref<GameObject>& picture : m_scoreBoardPic)
        picture->SetActive(isActive);
}

void ScoreBoard::TintArrows(Color color)
{
    for (const char* name : {"arrow", "arrow2"}) {
        if (const Ref<SpriteRenderer> arrow = FindChild<SpriteRenderer>(name))
            arrow->color = color;
    }
}

} // namespace lf
