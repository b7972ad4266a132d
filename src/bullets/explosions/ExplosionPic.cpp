#include "bullets/explosions/ExplosionPic.h"

#include "engine/graphics/Animator.h"

namespace lf {

void ExplosionPic::PlayAni()
{
    gameObject.SetActive(true);
    GetComponent<Animator>()->Restart();
}

} // namespace lf
