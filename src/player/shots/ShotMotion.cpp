#include "player/shots/ShotMotion.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"

namespace lf {

Ref<GameObject> PickRandomEnemy()
{
    // Kept between calls: the girl's wings aim a hundred feathers in one frame.
    static std::vector<GameObject*> enemies;
    FindAllWithTag(EnemyBase::kTag, enemies);
    if (enemies.empty())
        return nullptr;
    return enemies[Random::Below(0, static_cast<int>(enemies.size()))];
}

} // namespace lf
