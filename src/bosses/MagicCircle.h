#pragma once

#include "core/BaseObject.h"

namespace lf {

class BossHP;
class FxSoundPlayer;

// The turning seal behind a boss during its strongest attacks: it swells, settles and shrinks away. It
// keeps its own object inactive while closed, and takes no notice of the pause.
class MagicCircle final : public BaseObject {
public:
    // An open circle closes first and opens anew. Opened below half of the gauge, it turns red for good.
    void StartMagicCircle(float startSize, float waitSize, float maxSize);
    // Does nothing to a closed circle.
    void StopMagicCircle();

private:
    enum class State { Growing, Settling, Resting };

    void Awake() override;

    Routine ProcessMagicCircle();
    Routine ProcessHideCircle();
    Routine WaitStart();
    void Resize(float size);

    Ref<BossHP> m_bossHP;
    Ref<FxSoundPlayer> sfx;
    State m_circleState = State::Growing;
    float m_maxSize = 0;
    float m_waitSize = 0;
    float m_nowSize = 0;
    bool m_isStart = false;
    bool m_reShow = false;
};

} // namespace lf
