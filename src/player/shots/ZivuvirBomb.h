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
    std::array<Ref<ZivuvirBombShoot>*, kColumnCount> Columns();

    Ref<ZivuvirBombShoot> shoot0, shoot1, shoot2, shoot3, shoot4, shoot5;
    Ref<FxSoundPlayer> sfxPlayer;
    bool isStartBomb = false;
    int shootFrame = 0;
    int shootStep = 0; // the next column
};

} // namespace lf
