#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lf {

struct Leaderboard {
    std::string id;
    std::string title;
};

struct PlayerScore {
    std::string userId;
    int rank = 0;
    std::int64_t value = 0;
};

// Sign-in and leaderboards; a store's client could stand behind it. Requests are answered in order, at
// the start of a later frame. The answer is dropped if `owner` has died by then.
class GameServices {
public:
    using Answer = std::function<void(bool success)>;
    using ScoreAnswer = std::function<void(const std::optional<PlayerScore>&)>;

    virtual ~GameServices() = default;

    // The client that the engine owns.
    static GameServices& Current();

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(const Referable& owner, Answer answer) = 0;

    // A leaderboard keeps the player's best. Fails unless a sign-in came first.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, const Referable& owner,
                             Answer answer) = 0;
    // The player's own row, public and of all time; nothing when not signed in or never reported.
    virtual void LoadPlayerScore(const std::string& leaderboardId, const Referable& owner,
                                 ScoreAnswer answer) = 0;

    // Shows the player's best on each of `leaderboards` over the game, which gets no input until a press
    // has dismissed the screen.
    virtual void ShowLeaderboards(const std::vector<Leaderboard>& leaderboards) = 0;
};

} // namespace lf
