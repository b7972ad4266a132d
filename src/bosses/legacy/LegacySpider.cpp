/*
 * Holds the movement helpers and volleys that the spider's forms call from their own Update. Start
 * looks up the collaborators once, and without a bullet manager or a DirectionUtil the shots or
 * moves are skipped while the patterns run on. Both volleys pace themselves on the shared
 * shotFrame and expect one call a frame. They test it before raising it, so the first call after
 * InitPattern fires at once.
 */
#include "bosses/legacy/LegacySpider.h"

#include "bullets/BulletManager.h"
#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/tween/DirectionUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "stage/enemies/EnemyMoverNew.h"

namespace lf {

void LegacySpider::Start()
{
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    bulletManager = Find<BulletManager>("GameManager");
    util = Find<Util>("GameManager");
    move = GetComponent<DirectionUtil>();
    mover = GetComponent<EnemyMoverNew>();
    if (!bulletManager)
        Log::Warning("{} finds no bullets on \"GameManager\" and holds its fire", gameObject.name);
    if (!move)
        Log::Warning("{} has no DirectionUtil and stays where it is", gameObject.name);
}

void LegacySpider::QuickMove(Vec2 target)
{
    if (!move)
        return;
    const Vec3 now = transform.Position();
    move->SetMover(now.x, now.y, target.x, target.y, 0.05f, -0.0013f);
    move->StartMove(true);
}

bool LegacySpider::IsMoveEnd() const
{
    // A spider that cannot move counts as arrived, so patterns that wait for the end of a move
    // still go on.
    return !move || move->IsMoveEnd();
}

void LegacySpider::Shoot(Vec3 from, float size, const std::function<void(BulletBase&)>& setUp)
{
    if (!bulletManager)
        return;
    BulletBase& bullet = bulletManager->GetBullet();
    if (size > 0)
        bullet.SetSize(size, size, size);
    // The callback runs before Shoot returns and is not kept, which is why callers may capture
    // their locals by reference. It has to come before StartShoot, so that the bullet is set up
    // when it leaves.
    setUp(bullet);
    bullet.StartShoot(from);
}

void LegacySpider::ProcessSpiderLeg()
{
    if (shotFrame % 5 == 0) {
        const Vec3 pos = transform.Position();
        const Vec3 left = pos - Vec3(1, 0, 0);
        const Vec3 right = pos + Vec3(1, 0, 0);
        const auto leg = [&](Vec3 from, int dir, int bentDir, int bendFrames) {
            Shoot(from, 0.7f, [&](BulletBase& bullet) {
                bullet.SetBulletInfo2(BULLET_TYPE_DIR, BULLET_BASE_PIC_SWORD, dir, 0.1f, bendFrames,
                                      BULLET_TYPE_DIR, BULLET_BASE_PIC_SWORD, bentDir, 0.1f);
            });
        };
        // The two sides mirror each other, an angle d on the left being 180 - d on the right: 160
        // bending to 100 here matches 20 bending to 80 there.
        leg(left, 160, 100, 30);
        for (const int dir : {180, 200, 220}) {
            const int spread = Random::Between(-5, 4);
            // The bend is 60 degrees give or take the random spread, so 180 turns to about 240.
            // The right side subtracts both terms to bend the other way, with a spread drawn anew
            // for each claw.
            leg(left, dir, dir + 60 + spread, 40);
        }
        leg(right, 20, 80, 30);
        for (const int dir : {0, -20, -40}) {
            const int spread = Random::Between(-5, 4);
            leg(right, dir, dir - 60 - spread, 40);
        }
    }
    ++shotFrame;
}

void LegacySpider::ProcessSpiderWeb()
{
    if (shotFrame % 3 == 0) {
        const Vec3 pos = transform.Position();
        const auto thread = [&](Vec3 from, int dir, float size) {
            Shoot(from, size, [&](BulletBase& bullet) {
                bullet.SetBulletInfo(BULLET_TYPE_DIR, BULLET_BASE_PIC_ARROW, dir, 0.1f);
            });
        };
        // Only the first sets a size: the others keep whatever their bullet last had.
        thread({5, pos.y + 1, pos.z}, 180, 1);
        thread({-5.5f, pos.y - 7, pos.z}, 0, 0);
        thread(pos + Vec3(0, 3, 0), 225, 0);
        thread(pos + Vec3(0, 3, 0), 315, 0);
        thread(pos + Vec3(0, -9, 0), 45, 0);
        thread(pos + Vec3(0, -9, 0), 135, 0);
        // The spokes stand 120 degrees apart and advance 5 a volley, so the figure repeats after
        // 24 volleys, or 72 frames. With shotDir at 10 they stand at 10, 130 and 250, and their
        // bullets head for 190, 310 and 430, inwards. Each bullet flies for 60 frames, hangs for
        // 120 and then drifts on the same way.
        for (const int turn : {0, 120, 240}) {
            const Vec3 from = Util::GetCirclePosition(pos.x, pos.y - 3.5f, 5, shotDir + turn);
            const int dir = shotDir + turn + 180;
            Shoot(from, 0.8f, [&](BulletBase& bullet) {
                bullet.SetBulletInfo3(BULLET_TYPE_DIR, BULLET_BASE_PIC_SWORD, dir, 0.03f, 60, BULLET_TYPE_DIR,
                                      BULLET_BASE_PIC_PLAIN, dir, 0, 120, BULLET_TYPE_DIR,
                                      BULLET_BASE_PIC_PLAIN, dir, 0.02f);
            });
        }
        // InitPattern leaves shotDir alone, so a web begun again goes on turning from where the
        // last one stopped.
        shotDir += 5;
    }
    ++shotFrame;
}

} // namespace lf
