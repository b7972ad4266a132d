#pragma once

#include "core/BaseObject.h"

#include <map>
#include <vector>

namespace lf {

class LeafEffectManager;
class MagicCircle;
class SEMoveBase;
class SEPatternBase;

// One form of a boss of stages 2 to 5. It fights by playing a list of entries in a loop, each an attack
// with an optional path. A subclass adds its attacks, movers and entries in `Start`.
class SEBossBase : public BaseObject {
public:
    struct SPatternInfo {
        int attackPattern = 0;
        int movePattern = 0;
        int waitFrame = 0;
        // The frames are counted only once the path has been flown.
        bool checkMoveEnd = false;

        void Clear() { *this = {}; }
    };

    Template explosion;
    // Only a form with no heralded attack may leave it unset.
    Ref<MagicCircle> m_magicCircle;

    // The first entry is chosen in the next frame.
    virtual void StartBossFight() = 0;
    // Ends the fight and turns every enemy bullet into a soul. The form then dies in its own time and
    // destroys its object. A second call does nothing.
    void DeadBoss();

    void AddPattern(int attackPattern, int movePattern, int waitFrame, bool checkMoveEnd);

    // The attack of the current entry, from its choice on; absent before the fight and in a stop frame.
    Ref<SEPatternBase> CurrentAttack() const { return m_attackPattern; }

protected:
    // What sets one form's way of changing attacks apart from another's.
    struct Manner {
        // A frame with no attack lies between two entries.
        bool hasStopFrame = false;
        // A heralded attack starts once its leaves have flown for more than this.
        int leafFrames = 0;
        float leafHeight = 0;
        float circleWaitSize = 1.2f;
        float circleMaxSize = 2;
        // A plain attack leaves the circle of the one before it open.
        bool keepsCircleOpen = false;
    };
    struct AttackTraits {
        // Leaves gather on the boss and its magic circle opens before it starts.
        bool isHeralded = false;
        bool endsOnClearScreen = false;
    };

    static constexpr int kNoMove = 0;

    explicit SEBossBase(const Manner& manner) : m_manner(manner) {}

    template <class Pattern>
    void AddAttack(int id, AttackTraits traits = {})
    {
        m_attacks[id] = {gameObject.AddComponent<Pattern>(), traits};
    }

    template <class Mover>
    void AddMover(int id)
    {
        m_movers[id] = gameObject.AddComponent<Mover>();
    }

    // One unpaused frame of the living form's fight.
    virtual void FightStep();
    // An entry has been chosen and its attack is yet to start.
    virtual void OnPatternChosen(int /*attackPattern*/) {}

    void CheckNextPattern();
    // Half of the entry is over and few tagged objects are left.
    bool CheckClearScreen();
    void EndPatternOnClearScreen();
    void StartAttackPattern();
    void StopAttackPattern();
    // The running entry goes on to its end.
    void ClearPatterns() { m_patternList.clear(); }
    bool IsDead() const { return m_isDead; }

private:
    struct Attack {
        Ref<SEPatternBase> pattern;
        AttackTraits traits;
    };

    void SetPattern();
    void BeginPattern(const AttackTraits& traits);
    void ProcessPatternEffect();

    const Manner m_manner;
    std::map<int, Attack> m_attacks;
    std::map<int, Ref<SEMoveBase>> m_movers;
    std::vector<SPatternInfo> m_patternList;

    Ref<SEPatternBase> m_attackPattern;
    Ref<SEMoveBase> m_movePattern;
    Ref<LeafEffectManager> leafEffManager;
    SPatternInfo m_nowPattern;
    std::size_t m_nowPatternIndex = 0;
    int m_waitFrame = 0;
    int m_patternEffectFrame = 0;
    bool m_isShoot = false;
    bool m_isPatternEffect = false;
    bool m_isCheckScreenBullet = false;
    std::vector<GameObject*> m_screenBullets; // kept, since the count is taken every frame
    bool m_isDead = false;
};

} // namespace lf
