#pragma once

#include "core/BaseObject.h"

#include <array>

namespace lf {

class BackRoad;
class CoopHero;
class DirectionUtil;
class Hero;

// Sets the stage for `CreditManager`: a great cloud sweeps down, the night sky comes out behind it, and
// the ships sink out of the picture. It ignores the pause.
class CreditBack final : public BaseObject {
public:
    void StartCreditBack();

private:
    void Start() override;

    Routine ProcessCreditBack();

    std::array<Ref<BackRoad>, 5> m_layers;
    Ref<DirectionUtil> m_cloud;
    Ref<Hero> m_hero;
    Ref<CoopHero> m_coopHero; // absent outside co-op
};

} // namespace lf
