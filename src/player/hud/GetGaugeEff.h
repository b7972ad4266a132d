#pragma once

#include "core/BaseObject.h"

#include <array>

namespace lf {

class SoulGetEffUnit;

// Throws a small spark off the ship for each point that grazing adds to the gauge.
class GetGaugeEff final : public BaseObject {
public:
    static constexpr int GET_GAUGE_EFF_COUNT = 8;

    std::array<Ref<SoulGetEffUnit>, GET_GAUGE_EFF_COUNT> m_getEff;

    void StartEffect();

private:
    int m_nowEffIndex = 0;
};

} // namespace lf
