#include "bullets/explosions/ExplosionPic.h"

#include "engine/graphics/Animator.h"

namespace lf {

void ExplosionPic::PlayAni()
{
    gameObject.SetActive(true);
    // Taken here too, for a picture whose animator came after it.
    if (!ani)
        ani = GetComponent<Animator>();
    ani->Restart();
}

void ExplosionPic::Awake()
{
    ani = GetComponent<Animator>();
}

} // namespace lf
