/*
 * Builds a process-wide ring of bullet carriers, a batch per frame, and lends their bullets out in
 * turn. The ring is static and its carriers persist, so both outlast the scene that made them.
 */
#include "bullets/legacy/StaticObjectManager.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"

namespace lf {

SEBullet& SEBulletCarrier::Bullet()
{
    m_field.Survey();
    return m_bullet;
}

void StaticObjectManager::CreateStaticObject()
{
    if (std::exchange(EnvValue::IS_CREATE_ENEMY_BULLET, true))
        return;
    SEBulletList.Clear();
    StartRoutine(CreateSEBullet());
}

SEBullet* StaticObjectManager::GetSEBullet()
{
    const Ref<SEBulletCarrier>* carrier = SEBulletList.AdvanceThenTake();
    return carrier && *carrier ? &(*carrier)->Bullet() : nullptr;
}

Routine StaticObjectManager::CreateSEBullet()
{
    constexpr int kPerFrame = 10;

    // Tested once per batch, so a target of 25 would build 30.
    while (SEBulletList.Count() < BulletManager::kPatternBulletCount) {
        co_await NextFrame();
        for (int i = 0; i < kPerFrame; ++i)
            SEBulletList.Add(Instantiate<SEBulletCarrier>(SEBulletObj))->gameObject.Persist();
    }
}

} // namespace lf
