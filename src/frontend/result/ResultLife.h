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
    // The step that shows the number once more and ends.
    static constexpr int LIFE_RESULT_LAST_INDEX = 100;

    Ref<NewNumbers> m_lifeScore;

    void StartLifeScore() { StartRoutine(ProcessLifeScore()); }

private:
    void Start() override;

    Routine ProcessLifeScore();
    // Shows the number for the icons lit so far.
    void ShowLifeScore();

    std::array<Ref<GameObject>, LIFE_COUNT> m_lifeArray;
    std::array<Ref<GameObject>, LIFE_COUNT> m_coopLifeArray;
    int m_lifeCount = 0;
    int m_coopLifeCount = 0;
    int m_soulCount = 0;
    std::uint64_t m_totalLifeScore = 0;
    // The icons lit so far, of each player.
    int m_lifeIndex = 0;
    int m_coopLifeIndex = 0;
};

} // namespace lf
