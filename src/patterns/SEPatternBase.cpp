/*
 * Turns a pattern's segments into bullets and guards its start. `FireFanFrom` and `FireRingFrom`
 * only choose directions; each bullet goes through `FireFrom`.
 */
#include "patterns/SEPatternBase.h"

#include "bullets/BulletManager.h"
#include "core/prefs/CustomPlayerPrefs.h"

namespace lf {

void SEPatternBase::InitPattern()
{
    bulletManager = Find<BulletManager>("GameManager");
    m_difficult = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
}

void SEPatternBase::StartUnlessRunning(Routine run)
{
    if (isStart || !isLoop)
        return;
    // Set before the routine starts, since the attacks loop on `while (isStart)` and would end at
    // once if they found it false.
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(std::move(run));
}

Routine SEPatternBase::NextStep()
{
    do {
        // At least one frame passes even without a pause, so a loop around this step cannot spin
        // within a frame.
        co_await NextFrame();
    } while (isPause);
}

Vec2 SEPatternBase::Position(float right, float up) const
{
    return Vec2(transform.Position()) + Vec2(right, up);
}

void SEPatternBase::FireFrom(Vec2 origin, std::span<const Segment> flight)
{
    SEBullet& bullet = bulletManager->GetSEBullet();
    // The segments are added in flight order before the shot leaves.
    for (const Segment& segment : flight) {
        bullet.AddBulletInfo(segment.aimed ? BULLET_MOVE_TYPE_TARGET : BULLET_MOVE_TYPE_DIR, segment.pic,
                             segment.dir, segment.speed, segment.frames, segment.size, segment.addSpeed,
                             segment.addDir);
    }
    bullet.ShootBullet(Vec3(origin, 0));
}

void SEPatternBase::FireFanFrom(Vec2 origin, int count, int spacing, const Segment& first)
{
    for (const int dir : Fan(count, spacing, first.dir))
        FireFrom(origin, first.Towards(dir));
}

void SEPatternBase::FireRingFrom(Vec2 origin, int count, const Segment& first)
{
    for (const int dir : Spokes(count, first.dir))
        FireFrom(origin, first.Towards(dir));
}

} // namespace lf
