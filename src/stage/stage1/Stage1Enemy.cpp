/*
 * Fetches the mover and makes the explosion once, in `Awake`, which must therefore run before
 * `Launch`. The death message ends in the subclass's `OnDeadEnemy`; others pass on to `Pausable`.
 */
#include "stage/stage1/Stage1Enemy.h"

#include "stage/enemies/EnemyMoverNew.h"
#include "stage/enemies/EnemyPath.h"

namespace lf {

void Stage1Enemy::Awake()
{
    mover = GetComponent<EnemyMoverNew>();
    explosion = Instantiate(explosionObj, transform.Position());
}

void Stage1Enemy::OnMessage(std::string_view message)
{
    if (message == Message::OnDeadEnemy)
        OnDeadEnemy();
    else
        Pausable::OnMessage(message);
}

void Stage1Enemy::Launch(const EnemyPath& path)
{
    gameObject.SetActive(true);
    path.AssignTo(*mover);
}

} // namespace lf
