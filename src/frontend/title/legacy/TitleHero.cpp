/*
 * Moves the ship by frame time until it passes a fixed height, and fires a fan of shots while the
 * shooting flag is set. Reaching the firing height turns the shooting on, but leaving does not
 * turn it off, so whoever sends the ship away must clear the flag too.
 */
#include "frontend/title/legacy/TitleHero.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "frontend/tutorial/FakeBullet.h"

namespace lf {
namespace {

constexpr float kRiseSpeed = 3.5f;
constexpr float kLeaveSpeed = 7.5f;
constexpr float kFiringY = -1.37f;
constexpr float kGoneY = -7.42f;

} // namespace

void TitleHero::Update()
{
    if (moveType == MOVE_UP) {
        transform.SetPosition(transform.Position() + Vec3(0, kRiseSpeed * Time::Delta(), 0));
        if (transform.Position().y >= kFiringY) {
            moveType = MOVE_STILL;
            isStartShoot = true;
        }
    } else if (moveType == MOVE_LEAVE) {
        transform.SetPosition(transform.Position() - Vec3(0, kLeaveSpeed * Time::Delta(), 0));
        if (transform.Position().y <= kGoneY)
            moveType = MOVE_STILL;
    }
    if (isStartShoot)
        ProcessShoot();
}

void TitleHero::ProcessShoot()
{
    // The count rises on every call, so calls 0, 3 and 6 fire and the two between them do not.
    if (shootFrame++ % 3 != 0)
        return;
    if (!fakeBullet) {
        Log::Warning("{} has no shot to fire", gameObject.name);
        isStartShoot = false;
        return;
    }
    const Ref<FakeBullet> last = FakeBullet::FireFan(fakeBullet, transform.Position());
    bullet = last ? &last->gameObject : nullptr;
}

} // namespace lf
