#pragma once

#include "engine/services/GameServices.h"
#include "engine/settings/Settings.h"

namespace lf {

// Game services with no network: one player, whose best scores live in a file of their own. A file with
// a best that is no score is set aside as one that cannot be read.
class LocalGameServices final : public GameServices {
public:
    explicit LocalGameServices(std::string scoresPath);

    bool IsSignedIn() const override { return m_isSignedIn; }
    void SignIn(const Referable& owner, Answer answer) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, const Referable& owner,
                     Answer answer) override;
    void LoadPlayerScore(const std::string& leaderboardId, const Referable& owner,
                         ScoreAnswer answer) override;
    void ShowLeaderboards(const std::vector<Leaderboard>& leaderboards) override;

    // Gives the answers to the requests made before this call; once a frame.
    void DeliverAnswers();

    std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;

private:
    struct PendingAnswer {
        Ref<const Referable> owner;
        std::function<void()> give;
    };

    Settings m_bestScores;
    std::vector<PendingAnswer> m_pendingAnswers;
    bool m_hasAskedToSignIn = false;
    bool m_isSignedIn = false;
};

} // namespace lf
