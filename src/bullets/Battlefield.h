#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace lf {

class CoopHero;
class Hero;
class InGameUI;
class ScoreSoulManager;
class ScoreUI;
class Util;

// The rest of the play scene as enemy bullets know it: ships to aim at and to graze, and the souls that
// they turn into. All bullets of a scene share one.
class Battlefield {
public:
    // Finds the scene's objects and reads the stored settings.
    void Survey();

    // Draws lots in co-op, unless a player is out of lives: true means the co-op ship.
    bool ChooseCoopShip() const;
    // Degrees from `from` to a ship so chosen.
    float AimFrom(Vec2 from) const;

    void GrazePatternBullet(Vec2 at) { Graze(at, m_patternReach, true); }
    void GrazeFirstStageBullet(Vec2 at) { Graze(at, m_firstStageReach, m_doesGrazingFillGauge); }

    // Before each step of the bullets, since the ships have moved; and after a hit, which may move one.
    void ForgetShipPositions() { m_knowsShipPositions = false; }

    void LeaveSoul(Vec2 at) const;
    void AwardKill(Vec2 at) const;

private:
    void Graze(Vec2 at, float reach, bool countsForPlayer1);
    // Where the ships are now. Thousands of bullets ask in each step, and the ships move only between
    // the bullets' steps, or when hit.
    void ReadShipPositions();

    // Held once for all bullets of the scene, rather than by each of thousands: what a bullet of
    // either kind would keep as `m_util`, `m_hero`, `m_coopHero`, `m_ingameUI`, `m_soulManager` and
    // `scoreUI`, and its graze radius `m_addGrazeDistance`, which is `m_patternReach` for pattern
    // bullets and `m_firstStageReach` for first-stage ones, whose `m_addGrazeMode` 0 is
    // `m_doesGrazingFillGauge`. The distances to the ships are measured anew for each graze.
    Ref<Util> m_util;
    Ref<Hero> m_hero;
    Ref<CoopHero> m_coopHero;
    Ref<InGameUI> m_ingameUI;
    Ref<ScoreSoulManager> m_soulManager;
    Ref<ScoreUI> m_scoreUI;
    float m_patternReach = 0;
    float m_firstStageReach = 0;
    bool m_doesGrazingFillGauge = true;
    bool m_knowsShipPositions = false;
    Vec3 m_heroPos;
    Vec3 m_coopHeroPos;
};

} // namespace lf
