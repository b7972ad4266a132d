#include "bosses/spider/SEBossSpider.h"

#include "bosses/forms/BossMovers.h"
#include "patterns/spider/SEPatternMAN.h"
#include "patterns/spider/SEPatternSpiderFlower.h"
#include "patterns/spider/SEPatternSpiderUpDown.h"
#include "patterns/spider/SEPatternSpiderWeb.h"
#include "stage/enemies/EnemyMoverNew.h"

namespace lf {
namespace {

enum AttackId { kWeb = 1, kFlower, kUpDown, kMan };
enum MoveId { kZigzag = 1 };

} // namespace

SEBossSpider::SEBossSpider() : NormalForm(Manner{}) {}

void SEBossSpider::Start()
{
    AddAttack<SEPatternSpiderWeb>(kWeb);
    AddAttack<SEPatternSpiderFlower>(kFlower);
    AddAttack<SEPatternMAN>(kMan); // held in reserve
    AddAttack<SEPatternSpiderUpDown>(kUpDown);
    AddMover<SEMoveSpiderLR>(kZigzag);

    AddPattern(kUpDown, kZigzag, 0, true);
    AddPattern(kWeb, kNoMove, 300, false);
    AddPattern(kUpDown, kZigzag, 0, true);
    AddPattern(kWeb, kNoMove, 300, false);
    AddPattern(kFlower, kNoMove, 380, false);
    AddPattern(kUpDown, kZigzag, 0, true);
    AddPattern(kFlower, kNoMove, 380, false);
    AddPattern(kWeb, kNoMove, 300, false);
    SetCollision(false);
}

void SEBossSpider::SpawnNormalBoss()
{
    const Ref<EnemyMoverNew> mover = GetComponent<EnemyMoverNew>();
    mover->AddMove(45, 50, 0.03f, 20, -0.0005f);
    mover->AddMove(45, 80, 0.01f, 60, 0);
}

} // namespace lf
