/*
 * Gives an enemy one attack component from a numbered table and calls its `StartPattern` at a
 * fixed interval. `SetAttackPattern` swaps the component and sets the interval; `Update` then
 * counts frames and starts the attack. The swap leaves the frame count as it was.
 */
#include "stage/waves/SEEnemyAttack.h"

#include "patterns/midbosses/SEAttack2SMidBoss.h"
#include "patterns/midbosses/SEAttack3SMidBoss.h"
#include "patterns/midbosses/SEAttack4SMidBoss.h"
#include "patterns/midbosses/SEAttack5SMidBoss.h"
#include "patterns/plain/SEAttack2WayTarget.h"
#include "patterns/plain/SEAttackCircle4Way.h"
#include "patterns/plain/SEAttackMonTree.h"
#include "patterns/plain/SEAttackOneTarget.h"
#include "patterns/plain/SEAttackPatternSoulGoblin.h"
#include "patterns/plain/SEAttackSchema.h"
#include "patterns/plain/SEAttackTargetLine.h"
#include "patterns/stages/SEAttack2S3Way.h"
#include "patterns/stages/SEAttack3S4Way.h"
#include "patterns/stages/SEAttack3SOneTarget.h"
#include "patterns/stages/SEAttack4SMidCircle.h"
#include "patterns/stages/SEAttack4SMidCricle2.h"
#include "patterns/stages/SEAttack4SMidFlower.h"
#include "patterns/stages/SEAttack4SMidTarget.h"
#include "patterns/stages/SEAttack5S3Way.h"
#include "patterns/stages/SEAttack5SCircle.h"
#include "patterns/stages/SEattack5S4Way.h"
#include "patterns/stages/SeAttack4SShootDown.h"

namespace lf {
namespace {

// Each attack class gets its own instance with the same signature, so that plain function pointers
// can stand in one table.
template <class Attack>
SEPatternBase& Add(GameObject& enemy)
{
    return enemy.AddComponent<Attack>();
}

// By attack number.
constexpr SEPatternBase& (*kAttacks[])(GameObject&) = {
    Add<SEAttackOneTarget>,         // 0
    Add<SEAttackPatternSoulGoblin>, // 1
    Add<SEAttackSchema>,            // 2
    Add<SEAttackMonTree>,           // 3
    Add<SEAttackCircle4Way>,        // 4
    Add<SEAttack2WayTarget>,        // 5
    Add<SEAttackTargetLine>,        // 6
    Add<SEAttack2S3Way>,            // 7
    Add<SEAttack2SMidBoss>,         // 8
    Add<SEAttack3S4Way>,            // 9
    Add<SEAttack3SOneTarget>,       // 10
    Add<SEAttack3SMidBoss>,         // 11
    Add<SeAttack4SShootDown>,       // 12
    Add<SEAttack4SMidTarget>,       // 13
    Add<SEAttack4SMidCircle>,       // 14
    Add<SEAttack4SMidCricle2>,      // 15
    Add<SEAttack4SMidBoss>,         // 16
    Add<SEAttack4SMidFlower>,       // 17
    Add<SEAttack5S3Way>,            // 18
    Add<SEattack5S4Way>,            // 19
    Add<SEAttack5SCircle>,          // 20
    Add<SEAttack5SMidBoss>,         // 21
};

} // namespace

void SEEnemyAttack::SetAttackPattern(int patternNum, int waitTime)
{
    // An enemy that is retaken alive would otherwise go on firing its old attack as well.
    if (m_attackPattern) {
        m_attackPattern->StopAllRoutines();
        Destroy(m_attackPattern);
    }

    // The position in `kAttacks` is the number that the catalogue stores, so an attack inserted
    // before the end renumbers those after it. 0, -1 and 22 all give entry 0.
    const bool isNumbered = patternNum > 0 && patternNum < std::ssize(kAttacks);
    m_attackPattern = kAttacks[isNumbered ? patternNum : 0](gameObject);
    m_waitFrame = waitTime;
    m_isAttackStart = true;
}

void SEEnemyAttack::Update()
{
    if (!m_isAttackStart || !m_attackPattern)
        return;
    // With a wait of 60 the attack starts when the count is 61; the count then goes to 0 and at
    // once to 1, so the next start comes 61 frames later. A count of 50 left from an earlier life
    // starts an attack with a wait of 20 on the first update.
    if (m_nowFrame > m_waitFrame) {
        m_attackPattern->StartPattern();
        m_nowFrame = 0;
    }
    ++m_nowFrame;
}

} // namespace lf
