#include "stage/stage1/Zaco1.h"

#include "bullets/explosions/Explosion.h"
#include "engine/base/Random.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/stage1/EnemyShoot.h"

namespace lf {

void Zaco1::Start()
{
    // The blast falls behind, as if the hero flew past it.
    explosion->GetComponent<Explosion>()->SetMove(270, Random::Float(0.07f, 0.1f));
}

void Zaco1::SetMoveInfo(int moveType)
{
    Launch(EnemyPaths::Zaco(moveType));
    GetComponent<EnemyShoot>()->ShootStart();
}

void Zaco1::OnDeadEnemy()
{
    explosion->GetComponent<Explosion>()->StartExplosion(transform.Position(), 0, true);
}

} // namespace lf
