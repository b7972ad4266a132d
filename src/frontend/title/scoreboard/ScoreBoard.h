#pragma once

#include "engine/scene/Template.h"
#include "frontend/ranking/ScoreRequestHelper.h"
#include "frontend/title/TitleBase.h"

#include <array>

namespace lf {

class Label;
class NewMainUI;
class ScoreInfo;
class ScoreManager;
class TitleBack;
class TitleDoor;
class TitleManager;

// The ten best of each ranked mode, with the player's own rows in yellow. It shows the cached rows at
// once and the leaderboard's when they come. Its object also carries the `ScoreManager`.
class ScoreBoard final : public TitleBase {
public:
    using Rows = ScoreRequestHelper::Rows;

    static constexpr int SCORE_INFO_COUNT = 10;
    static constexpr int SCORE_BOARD_PIC_COUNT = 9;
    static constexpr int MODE_COUNT = kRankedModeCount;

    Template m_scoreInfoObj;
    std::array<Ref<GameObject>, SCORE_BOARD_PIC_COUNT> m_scoreBoardPic;
    std::array<Ref<GameObject>, MODE_COUNT> m_modePic;
    Ref<TitleManager> m_manager;
    Ref<TitleBack> m_background;
    Ref<TitleDoor> m_door;
    Ref<NewMainUI> m_mainUI;
    Ref<Label> m_textLoading;

    void StartTitle() override { StartRoutine(ShowRankingBoard()); }
    void ProcessKey() override;

    // Left and right are locked until the answer comes, or it is clear that none will.
    void RequestBoard(int gameMode);
    void OnRankingRetreived(int gameMode, Rows topScores, Rows userScores);
    // Fills the rows from the cache, ranked by their places.
    void SetRankInfo(int mode);
    static int SortScore(const SScoreInfo& s1, const SScoreInfo& s2) { return s1.CompareTo(s2); }
    static bool CanCheckScores() { return true; }

private:
    void Start() override;

    void ChangeMode(int step);
    void ClearScoreData();
    void PrefillWithCachedData(int mode);
    void ShowRow(int index, const SScoreInfo& row, Color color);
    // Any number but a mode's shows no picture.
    void SetModePic(int mode);
    void SetBoardActive(bool isActive);
    void TintArrows(Color color);

    Routine ShowRankingBoard();
    Routine HideRankingBoard();
    Routine WaitForRankingData();

    std::array<Ref<ScoreInfo>, SCORE_INFO_COUNT> m_scoreInfo;
    Ref<ScoreManager> m_scoreManager;
    std::optional<ScoreRequestHelper> m_scoreRequestHelper;
    RoutineId m_waiting{};
    int m_nowMode = 0;
    bool m_isShowingScores = false;
    bool m_isStopKey = false;
    bool m_cancelPressed = false; // a second cancel while closing would close twice
};

} // namespace lf
