#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace lf {

// The local services' own screen: a panel of best scores over the dimmed game, seen through a camera of
// its own. It takes all input until any press dismisses it.
class LeaderboardScreen final : public Component {
public:
    struct Row {
        std::string title;
        std::int64_t best = 0;
    };

    // The panel has room for five rows. Does nothing while the screen is already up.
    static void Show(std::span<const Row> rows);

private:
    void Awake() override;
};

} // namespace lf
