#pragma once

#include "core/platform/RankingInterface.h"
#include "engine/data/Resources.h"
#include "engine/services/GameServices.h"

namespace lf {

// The leaderboards of the platform's game services, one for each ranked mode, as the resource
// "Leaderboards" lists them. Each mode's best score and rank are also kept in the stored settings, so a
// score that could not be reported is reported later. Only the player's own row can be asked for. A mode
// that the table misses has no board: its best is only kept, and its row is never found.
class MobileRankingInterface final : public RankingInterface, private Referable {
public:
    static constexpr const char* kTable = "Leaderboards";

    // `loadText` gives the table by its resource name.
    explicit MobileRankingInterface(GameServices& services,
                                    const std::function<std::string(std::string_view)>& loadText = LoadText);

    void Init() override;
    // Ignores a mode that has no leaderboard.
    void SetScore(const SScoreInfo& score) override;
    void UpdateFriendsRanking(int gameMode) override;
    void UpdateRanking(int gameMode, int start, int range) override;
    // Answered on a later frame with the better of the platform's and the stored score; without success,
    // and with the stored row, if the platform has none.
    void UpdateUserRanking(int gameMode) override;
    // Only the boards that there are.
    void ShowNativeLeaderboard() override;

private:
    // Does nothing while the player is signed in or signing in.
    void AuthenticateSocialPlatform(std::function<void()> callback = nullptr);
    void SubmitInitialScores();
    void OnUserScoreLoaded(int gameMode, const std::optional<PlayerScore>& loaded);
    // Empty for a mode without a board.
    const std::string& BoardOf(int gameMode) const;

    GameServices& m_services;
    std::vector<Leaderboard> leaderboardIds; // by game mode
    bool isAuthenticating = false;
};

} // namespace lf
