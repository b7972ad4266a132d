#pragma once

#include "engine/base/Ref.h"
#include "playtest/Instrument.h"

#include <vector>

namespace lf {
class Target2D;
}

namespace lf::playtest {

// Keeps the ships' hit boxes switched off. They still graze, and wear no shield.
class Invincibility final : public Instrument, public Referable {
public:
    void BeforeFirstScene(Engine& engine) override;
    void BeforeFrame(Engine&, int frame) override;

private:
    void FindHitBoxes();

    std::vector<Ref<Target2D>> m_hitBoxes;
};

} // namespace lf::playtest
