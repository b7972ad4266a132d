#include "bosses/spider/SEBossSpiderAwake.h"

#include "bosses/BossHP.h"
#include "bosses/forms/BossMovers.h"
#include "patterns/spider/SEPatternMAN.h"
#include "patterns/spider/SEPatternMaze.h"
#include "patterns/spider/SEPatternRandColor.h"
#include "patterns/spider/SEPatternSpiderLeg.h"
#include "patterns/spider/SEPatternSuperMan.h"

namespace lf {
namespace {

enum AttackId { kLeg = 1, kSuperMan, kMaze, kRandColor, kMan };
enum MoveId { kSweep = 1, kClimb };

constexpr float kLastStandPercent = 40;
constexpr int kToTheDeath = 600000;

} // namespace

SEBossSpiderAwake::SEBossSpiderAwake() : AwakenedForm({.hasStopFrame = true, .leafFrames = 60}) {}

void SEBossSpiderAwake::Start()
{
    AddAttack<SEPatternSpiderLeg>(kLeg);
    AddAttack<SEPatternSuperMan>(kSuperMan, {.isHeralded = true});
    AddAttack<SEPatternMaze>(kMaze, {.isHeralded = true});
    AddAttack<SEPatternRandColor>(kRandColor);
    AddAttack<SEPatternMAN>(kMan, {.isHeralded = true});
    AddMover<SEMoveSpiderTop>(kSweep);
    AddMover<SEMoveSpiderUp>(kClimb);

    AddPattern(kLeg, kSweep, 30, true);
    AddPattern(kSuperMan, kNoMove, 800, false);
    AddPattern(kRandColor, kClimb, 300, false);
    AddPattern(kLeg, kSweep, 30, true);
    AddPattern(kMaze, kNoMove, 500, false);
    AddPattern(kRandColor, kClimb, 300, false);
    m_bossHp = Find<BossHP>("BossHP");
}

void SEBossSpiderAwake::FightStep()
{
    if (!m_isLastPattern && m_bossHp->GetBossHPPer() <= kLastStandPercent) {
        ClearPatterns();
        AddPattern(kMan, kNoMove, kToTheDeath, false);
        m_isLastPattern = true;
    }
    AwakenedForm::FightStep();
}

} // namespace lf
