/*
 * Moves the hands and the head round an ellipse by setting their local position each frame from an
 * angle that grows by a fixed step. Start takes the depth from the object's position, and x and y
 * are overwritten from the angle. The hands also fire as they go, on a count of their own.
 */
#include "bosses/legacy/stage1BossArm.h"

#include "bullets/BulletManager.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace lf {
namespace {

constexpr float kHalfWidth = 4;
constexpr float kHalfHeight = 1.5f;
// Radians a frame, not a second: a full lap takes 2 pi / 0.03, or about 209 frames.
constexpr float kTurn = 0.03f;

// The arms and the head share one ellipse about their parent; the depth stays as it was.
void OnEllipse(Vec3& pos, float angle)
{
    pos.x = kHalfWidth * std::cos(angle);
    pos.y = kHalfHeight * std::sin(angle);
}

} // namespace

void stage1BossArm::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    posVec = transform.Position();
    startVec = transform.LocalPosition();
    Place();
}

void stage1BossArm::Place()
{
    OnEllipse(posVec, speed);
    // The minus sign applies to all three axes, so a mirrored hand has its depth negated as well.
    transform.SetLocalPosition(isReverse ? posVec : -posVec);
}

void stage1BossArm::Update()
{
    if (Time::Now() <= 1 + Time::kTolerance) {
        startVec = transform.Position();
        return;
    }
    speed += kTurn;
    Place();
    // The count starts at 0, so the first pair leaves on the first frame of movement.
    if (atkCount % 5 == 0 && bulletManager) {
        for (const int dir : {90, 270}) {
            BulletBase& bullet = bulletManager->GetBullet();
            bullet.SetBulletInfo(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, dir, 0.05f);
            bullet.StartShoot(transform.Position());
        }
    }
    ++atkCount;
}

void stage1BossHead::Update()
{
    speed += kTurn;
    OnEllipse(posVec, speed);
    transform.SetLocalPosition(posVec);
}

} // namespace lf
