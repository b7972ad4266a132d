#pragma once

#include "core/BaseObject.h"
#include "engine/scene/Template.h"

#include <array>
#include <functional>

namespace lf {

class BossNormalExplosion;
class BulletBase;
class BulletManager;
class DirectionUtil;
class EnemyMoverNew;
class FxSoundPlayer;
class Util;

// What both forms of the older spider share: their collaborators, their counters, the quick moves over
// the top of the field and the two volleys that both can fire. The forms fire the older enemy bullets,
// which only the first stage's ring holds; elsewhere they shoot blanks.
class LegacySpider : public BaseObject {
public:
    // The moves of the attack loop, in world positions.
    static constexpr std::array kMoveStops{Vec2{-2.926f, 2.822f}, Vec2{-0.48f, 4.17f}, Vec2{3.088f, 2.465f},
                                           Vec2{-0.48f, 4.17f}};

    Template explosion;

    int PatternState() const { return bossPatternState; }

    void InitPattern()
    {
        bulletDir = 0;
        shotFrame = 0;
    }
    // Four claws of bullets from each side that bend outwards, on every fifth frame.
    void ProcessSpiderLeg();
    // Threads across the field and three spokes that turn about a point under it, on every third frame.
    void ProcessSpiderWeb();

protected:
    void Start() override;

    // Begins a move to `target` at the quick pace.
    void QuickMove(Vec2 target);
    bool IsMoveEnd() const;
    // A bullet from the stage-1 ring; a size of 0 leaves it the size of its last flight.
    void Shoot(Vec3 from, float size, const std::function<void(BulletBase&)>& setUp);

    Ref<BossNormalExplosion> bossExplosion;
    Ref<BulletManager> bulletManager;
    Ref<FxSoundPlayer> sfxPlayer;
    Ref<Util> util;
    Ref<EnemyMoverNew> mover;
    Ref<DirectionUtil> move;
    Vec3 shotPos;
    Vec3 movePos;
    float targetX = 0;
    float targetY = 0;
    int shotFrame = 0;
    int shotDir = 0;
    int moveStep = 0;
    int bulletDir = 0;
    int shootCount = 0;
    int bossPatternState = 0;
    int attackState = 0;
    int deadStep = 0;
    bool isDead = false;
};

} // namespace lf
