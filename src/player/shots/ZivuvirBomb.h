#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class FxSoundPlayer;
class ZivuvirBombShoot;

// The bomb of both heroes: six columns of fire, lit one after another. It burns on through a pause.
class ZivuvirBomb final : public Component {
public:
    static constexpr int kColumnCount = 6;

    // Does nothing while `IsShootBomb`.
    void ShootBomb();
    // Columns have yet to be lit; those already burning do not count.
    bool IsShootBomb() const { return isStartBomb; }

private:
    void Start() override;

    Routine LightColumns();

    std::array<Ref<ZivuvirBombShoot>, kColumnCount> m_columns;
    Ref<FxSoundPlayer> sfxPlayer;
    bool isStartBomb = false;
};

} // namespace lf
