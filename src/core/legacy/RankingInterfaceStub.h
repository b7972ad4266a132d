#pragma once

#include "core/platform/RankingInterface.h"

namespace lf {

// Answers at once with made-up rows, for laying out the score board.
class RankingInterfaceStub final : public RankingInterface {
public:
    void Init() override {}
    void SetScore(const SScoreInfo& /*score*/) override {}
    void UpdateFriendsRanking(int gameMode) override;
    void UpdateRanking(int gameMode, int start, int range) override;
    void UpdateUserRanking(int gameMode) override;
    void ShowNativeLeaderboard() override;
};

} // namespace lf
