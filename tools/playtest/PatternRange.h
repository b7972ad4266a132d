#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "playtest/AttackCatalogue.h"
#include "playtest/Instrument.h"

#include <cstdint>
#include <string>

namespace lf {
class BulletManager;
}

namespace lf::playtest {

// A play scene with nothing in it but the ship and one attack: no waves, no enemies, no warning and no
// boss. The attack sits at (0, 3) and is started once, when the pools are full, as frame 0; the ship
// waits at (0, -3.6). Each frame tells what the attack fired.
class PatternRange final : public Instrument {
public:
    static constexpr Vec2 kAttackPlace{0, 3};
    static constexpr Vec2 kShipPlace{0, -3.6f};

    // Throws for a name that is no attack of the game.
    explicit PatternRange(const std::string& className);

    void BeforeFirstScene(Engine& engine) override;
    void BeforeFirstFrame(Engine& engine) override;
    void AfterFrame(Engine& engine, ActiveObjects active, nlohmann::ordered_json& state,
                    Peaks& peaks) override;

private:
    void ClearTheField();
    bool ArePoolsFull() const;
    void StepUntilPoolsAreFull(Engine& engine) const;

    const Attack& m_attack;
    Ref<BulletManager> m_bullets;
    // What it fires inside its start goes with frame 1.
    std::int64_t m_startFrame = -1;
};

} // namespace lf::playtest
