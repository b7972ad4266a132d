#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace lf {

// The local services' own screen: a panel of best scores over the dimmed game, seen through a camera of
// its own. It takes all input until any press dismisses it. A game that has no leaderboards can show its
// own bests on it too, with a note that says so.
class LeaderboardScreen final : public Component {
public:
    struct Row {
        std::string title;
        std::int64_t best = 0;
    };

    // The panel has room for five rows, and for a short `note` of one line under them. Does nothing while
    // the screen is already up.
    static void Show(std::span<const Row> rows, std::string note = {});

private:
    void Awake() override;
};

} // namespace lf
