#include "bosses/tiger/SEBossTiger.h"

#include "bosses/Waits.h"
#include "bosses/forms/BossMovers.h"
#include "core/tween/DirectionUtil.h"
#include "patterns/tiger/SEPatternTigerAwakeCircle.h"
#include "patterns/tiger/SEPatternTigerCircle.h"
#include "patterns/tiger/SEPatternTigerLine.h"
#include "patterns/tiger/SEPatternTigerLine2.h"
#include "stage/enemies/EnemyMoverNew.h"

namespace lf {
namespace {

enum AttackId { kAwakeCircle = 1, kLine2, kCircle };
enum MoveId { kUpMove = 1 };

constexpr Vec3 kLurkingPlace{1.28f, 2.64f, 0};
constexpr Vec3 kFightingPlace{0.03f, 4.01f, 0};
constexpr float kFlashSpeed = 0.015f;

} // namespace

SEBossTiger::SEBossTiger() : NormalForm({.hasStopFrame = true, .leafFrames = 100}) {}

void SEBossTiger::Start()
{
    m_mover = gameObject.AddComponent<EnemyMoverNew>();
    m_mover->isBoss = true;
    flash = Find<DirectionUtil>("flash");

    AddAttack<SEPatternTigerAwakeCircle>(kAwakeCircle, {.isHeralded = true});
    AddAttack<SEPatternTigerLine2>(kLine2);
    gameObject.AddComponent<SEPatternTigerLine>(); // held in reserve
    AddAttack<SEPatternTigerCircle>(kCircle, {.isHeralded = true});
    AddMover<SEMvoeTigerUpMove>(kUpMove);

    AddPattern(kLine2, kUpMove, 0, true);
    AddPattern(kAwakeCircle, kNoMove, 300, false);
    AddPattern(kLine2, kUpMove, 0, true);
    AddPattern(kCircle, kNoMove, 800, false);
    SetCollision(false);
}

void SEBossTiger::SpawnNormalBoss()
{
    StartRoutine(ProcessSpawn());
}

Routine SEBossTiger::ProcessSpawn()
{
    co_await UnpausedFrames(this, 1);
    m_mover->AddMove(kLurkingPlace, 0.03f, 20, -0.0005f);
    co_await Until([this] { return !isPause && m_mover->IsMoveEnd(); });
    co_await UnpausedFrames(this, 100);
    flash->SetAlphaMode(true, kFlashSpeed);
    flash->StartAlpha(true);

    co_await UnpausedFrames(this, 181);
    transform.SetPosition(kFightingPlace);
    transform.SetLocalScale({1, 1, 0});
    flash->SetAlphaMode(false, kFlashSpeed);
    flash->StartAlpha(true);
}

} // namespace lf
