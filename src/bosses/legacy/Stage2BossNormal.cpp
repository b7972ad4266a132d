/*
 * Steps both forms of the spider once a frame from their Update methods. The first form cycles
 * from cross web to move attack to ring and back through bossPatternState. Its states share
 * shotFrame, shootCount and moveStep, so what one leaves behind is what the next starts with.
 * Death overrides the cycle through isDead and reuses shotFrame as its timer. The awakened form
 * times its opening with a counter of its own and then goes round the perches without end.
 */
#include "bosses/legacy/Stage2BossNormal.h"

#include "bullets/BulletManager.h"
#include "bullets/explosions/BossNormalExplosion.h"
#include "engine/base/Log.h"
#include "stage/enemies/EnemyMoverNew.h"

namespace lf {

void Stage2BossNormal::SpawnNormalBoss()
{
    if (!mover) {
        Log::Warning("{} has no EnemyMoverNew to come in with", gameObject.name);
        return;
    }
    mover->AddMove(45, 50, 0.03f, 20, -0.0005f);
    mover->AddMove(45, 80, 0.01f, 60, 0);
}

void Stage2BossNormal::DeadBoss()
{
    // A second call must not clear the bullets again; the flag also diverts Update to ProcessDead
    // from its next run.
    if (isDead)
        return;
    if (bulletManager)
        bulletManager->HideBullet(0);
    isDead = true;
}

void Stage2BossNormal::Update()
{
    // The death sequence sits behind this test too, so it freezes during a pause and waits for
    // StartBossFight if the spider is killed before its fight.
    if (isPause || !isStart)
        return;
    if (isDead)
        return ProcessDead();
    switch (bossPatternState) {
    case PATTERN_CROSS_WEB:
        return ProcessCrossWeb();
    case PATTERN_MOVE_ATTACK:
        return ProcessMoveAttack();
    case PATTERN_RING:
        return ProcessRing();
    default:
        return;
    }
}

// Fifteen threads, each with two that branch off after 40 frames.
void Stage2BossNormal::ProcessCrossWeb()
{
    // Raised before the test, so volleys leave on frames 5, 10 and so on up to 240, the last just
    // before the change of pattern: 48 volleys of 15 * 3 = 45 bullets.
    ++shotFrame;
    if (shotFrame % 5 == 0) {
        for (int dir = 0; dir < 360; dir += 24) {
            Shoot(transform.Position(), 0.7f, [&](BulletBase& bullet) {
                bullet.SetBulletInfo(BULLET_TYPE_DIR, BULLET_BASE_PIC_ARROW, dir, 0.1f);
            });
            for (const int branch : {45, -45}) {
                Shoot(transform.Position(), 0.7f, [&](BulletBase& bullet) {
                    bullet.SetBulletInfo2(BULLET_TYPE_DIR, BULLET_BASE_PIC_ARROW, dir, 0.1f, 40,
                                          BULLET_TYPE_DIR, BULLET_BASE_PIC_ARROW, dir + branch, 0.1f);
                });
            }
        }
    }
    if (shotFrame >= 240) {
        InitPattern();
        moveStep = 0;
        bossPatternState = PATTERN_MOVE_ATTACK;
    }
}

// Three perches, 21 fans at each, and back to the middle for the rings.
void Stage2BossNormal::ProcessMoveAttack()
{
    // The spray runs before the test for arrival, so the spider fires while it travels. Each
    // arrival starts the next move on the same frame.
    ProcessSpray();
    if (!IsMoveEnd())
        return;
    if (moveStep < 3) {
        QuickMove(kMoveStops[moveStep++]);
        shootCount = 0;
        return;
    }
    // The rings wait for a fresh count, or they would never leave.
    QuickMove(kMoveStops[3]);
    shootCount = 0;
    moveStep = 0;
    attackState = 0;
    bossPatternState = PATTERN_RING;
}

void Stage2BossNormal::ProcessSpray()
{
    // At most 21 fans leave during one move. Once that is reached, shotFrame is held at 0, so the
    // next move's first fan leaves as soon as shootCount is cleared.
    if (shootCount > 20) {
        InitPattern();
        return;
    }
    if (shotFrame % 3 == 0) {
        // One bullet goes straight for the target and one to either side at 45 degrees. They fly
        // for 10 frames, hang for 20 and go on as targeted bullets with the same offsets.
        for (const int aim : {0, -45, 45}) {
            Shoot(transform.Position(), 0.7f, [&](BulletBase& bullet) {
                bullet.SetBulletInfo3(BULLET_TYPE_TARGET, BULLET_BASE_PIC_PLAIN, aim, 0.1f, 10,
                                      BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, bulletDir, 0, 20,
                                      BULLET_TYPE_TARGET, BULLET_BASE_PIC_PLAIN, aim, 0.1f);
            });
        }
        ++shootCount;
    }
    ++shotFrame;
}

// Two rings of 540 on consecutive frames, each bullet pausing and then spiralling off.
void Stage2BossNormal::ProcessRing()
{
    if (shootCount <= 1) {
        // The spider must be back in the middle before it bursts, since the bullets start from
        // wherever it is.
        if (!IsMoveEnd())
            return;
        for (int dir = 0; dir < 360; dir += 10) {
            for (int i = 0; i < 15; ++i) {
                // The fifteen bullets on a ray differ only in speed, from 0.01 to 0.15 in steps of
                // 0.01, so they string out before they halt. Even and odd ones then get opposite
                // turns.
                const float step = 0.01f * static_cast<float>(i);
                Shoot(transform.Position(), 0.8f, [&](BulletBase& bullet) {
                    bullet.SetBulletInfo3(BULLET_TYPE_DIR, BULLET_BASE_PIC_ARROW, dir, 0.01f + step, 60,
                                          BULLET_TYPE_DIR, BULLET_BASE_PIC_ARROW, dir, 0, 40,
                                          BULLET_TYPE_CIRCLE, BULLET_BASE_PIC_ARROW, dir, 0.005f + step);
                    bullet.SetAddDir(0, 0, i % 2 == 0 ? 1.0f : -1.0f);
                });
            }
        }
        ++shootCount;
        return;
    }
    if (++shotFrame > 300) {
        InitPattern();
        bossPatternState = PATTERN_CROSS_WEB;
    }
}

void Stage2BossNormal::Explode(Vec3 at)
{
    if (!explosion) {
        Log::Warning("{} has no explosion to die with", gameObject.name);
        return;
    }
    // The field holds just the latest blast. Each blast's removal is scheduled on its own object
    // right away, so the next one may take over the field.
    bossExplosion = Instantiate<BossNormalExplosion>(explosion, at);
    bossExplosion->StartExplosion(transform.Position());
    Destroy(bossExplosion, 5);
}

void Stage2BossNormal::ProcessDead()
{
    const Vec3 pos = transform.Position();
    switch (deadStep) {
    case 0:
        Explode(pos);
        shotFrame = 0;
        deadStep = 1;
        return;
    // Counting from the first blast as frame 0, the second comes on frame 22 and the third on
    // frame 43. The later gap is a frame shorter because shotFrame is raised in the same call that
    // clears it.
    case 1:
        if (shotFrame > 20) {
            Explode(pos + Vec3(1, 1, 0));
            shotFrame = 0;
            deadStep = 2;
        }
        break;
    case 2:
        if (shotFrame > 20) {
            Explode(pos + Vec3(-1, 0.5f, 0));
            deadStep = 3;
        }
        break;
    default:
        Destroy(gameObject, 3);
        return;
    }
    ++shotFrame;
}

void Stage2BossAwake::Update()
{
    if (isPause)
        return;
    if (bossPatternState == 0) {
        // The legs begin on frame 101, and frame 361 is the last one here. shotFrame is not reset
        // at the change, so the legs keep their five-frame beat when the moves begin.
        ++patternChangeFrame;
        if (patternChangeFrame > 100)
            ProcessSpiderLeg();
        if (patternChangeFrame > 360)
            bossPatternState = 1;
        return;
    }
    Log::Info("PROCESS MOVE");
    ProcessSpiderLeg();
    if (IsMoveEnd()) {
        QuickMove(kMoveStops[moveStep]);
        // Wraps from the fourth stop to the first; the second and fourth are the same point, so
        // the spider swings left, middle, right, middle.
        moveStep = (moveStep + 1) % static_cast<int>(kMoveStops.size());
        shootCount = 0;
    }
}

} // namespace lf
