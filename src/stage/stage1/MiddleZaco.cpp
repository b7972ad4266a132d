/*
 * Sends the bat along its path and starts its gun in the same call; at death the explosion plays
 * where the bat is.
 */
#include "stage/stage1/MiddleZaco.h"

#include "bullets/explosions/MiddelExplosion.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/stage1/EnemyShoot.h"

namespace lf {

void MiddleZaco::SetMoveInfo(int moveType)
{
    Launch(EnemyPaths::MiddleZaco(moveType));
    GetComponent<EnemyShoot>()->ShootStart();
}

void MiddleZaco::OnDeadEnemy()
{
    explosion->GetComponent<MiddelExplosion>()->StartExplosion(transform.Position());
}

} // namespace lf
