#pragma once

#include "engine/base/Ref.h"
#include "playtest/Instrument.h"

#include <cstdint>

namespace lf {
class BossHP;
class BulletManager;
class CoopHero;
class Hero;
class InGameUI;
class ScoreSoulManager;
class ScoreUI;
class SoulCountUI;
} // namespace lf

namespace lf::playtest {

// Reports the state of a play scene after each frame, and nothing in any other scene.
class GameWatcher final : public Instrument {
public:
    void AfterFrame(Engine& engine, ActiveObjects active, nlohmann::ordered_json& state,
                    Peaks& peaks) override;

private:
    void LookAround();

    std::uint64_t m_scenesSeen = 0;
    Ref<Hero> m_hero;
    Ref<CoopHero> m_coopHero;
    Ref<InGameUI> m_hud;
    Ref<ScoreUI> m_score;
    Ref<SoulCountUI> m_souls;
    Ref<BulletManager> m_bullets;
    Ref<ScoreSoulManager> m_coins;
    Ref<BossHP> m_bossHp;
};

} // namespace lf::playtest
