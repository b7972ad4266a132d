#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class NewNumbers;

// Lights one lantern for each life left, and multiplies the stage's souls up with them. The icons are
// the children "UILife0" to "UILife5" and, for player 2, "CoopLife0" to "CoopLife5".
class ResultLife final : public Component {
public:
    static constexpr int LIFE_COUNT = 6;

    Ref<NewNumbers> m_lifeScore;

    void StartLifeScore() { StartRoutine(ProcessLifeScore()); }

private:
    // One player's row.
    struct Lives {
        std::array<Ref<GameObject>, LIFE_COUNT> icons;
        int count = 0;
        int shown = 0;

        // Does nothing once all are lit.
        void ShowNext();
    };

    void Start() override;

    Routine ProcessLifeScore();

    Lives m_lives;
    Lives m_coopLives;
    int m_soulCount = 0;
};

} // namespace lf
