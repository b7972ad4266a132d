#pragma once

#include "core/platform/RankingInterface.h"
#include "engine/services/GameServices.h"

namespace lf {

// The leaderboards of the platform's game services, one for each ranked mode, as the resource
// "Leaderboards" lists them. Each mode's best score and rank are also kept in the stored settings, so a
// score that could not be reported is reported later. Only the player's own row can be asked for.
class MobileRankingInterface final : public RankingInterface, private Referable {
public:
    explicit MobileRankingInterface(GameServices& services);

    void Init() override;
    // Ignores a mode that has no leaderboard.
    void SetScore(const SScoreInfo& score) override;
    void UpdateFriendsRanking(int gameMode) override;
    void UpdateRanking(int gameMode, int start, int range) override;
    // Answered on a later frame with the better of the platform's and the stored score; without success,
    // and with the stored row, if the platform has none.
    void UpdateUserRanking(int gameMode) override;
    void ShowNativeLeaderboard() override { m_services.ShowLeaderboards(leaderboardIds); }

private:
    // Does nothing while the player is signed in or signing in.
    void AuthenticateSocialPlatform(std::function<void()> callback = nullptr);
    void SubmitInitialScores();
    void OnUserScoreLoaded(int gameMode, const std::optional<PlayerScore>& loaded);

    GameServices& m_services;
    std::vector<Leaderboard> leaderboardIds; // by game mode
    bool isAuthenticating = false;
};

} // namespace lf
