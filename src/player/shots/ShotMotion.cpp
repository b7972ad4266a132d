#include "player/shots/ShotMotion.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"

namespace lf {

Ref<GameObject> PickRandomEnemy()
{
    const std::vector<GameObject*> enemies = FindAllWithTag(EnemyBase::kTag);
    if (enemies.empty())
        return nullptr;
    return enemies[Random::Below(0, static_cast<int>(enemies.size()))];
}

} // namespace lf
