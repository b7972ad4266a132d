/*
 * Flies a bullet through up to three stages of motion. The set-up calls fill `m_stages`,
 * `StartShoot` launches and aims, and each `Update` then works the current stage, which changes
 * the step `m_nextPosVec` only when its type calls for it. Hits, clears and leaving the field all
 * end in `EndBullet`, which either frees the bullet or, for a looped one, readies its first stage
 * again.
 */
#include "bullets/BulletBase.h"

#include "bullets/Battlefield.h"
#include "core/Util.h"

namespace lf {
namespace {

// The count is compared before it is raised, so updates that see 0 to 3 wait and the fifth one,
// seeing 4, makes the bullet inactive.
constexpr int kFramesAfterHit = 4;
constexpr float kFullTurn = 360;

Vec2 Step(int dir, float speed)
{
    return {Util::GetCosValue(dir) * speed, Util::GetSinValue(dir) * speed};
}

bool IsPointed(int pic)
{
    return pic == BULLET_BASE_PIC_SWORD || pic == BULLET_BASE_PIC_ARROW;
}

int BatchOf(int pic)
{
    // Pictures from the sword on keep their distance from it: one two places after the sword gets
    // the batch two places after `BULLET_PIC_TYPE_SWORD`. Both lists must therefore keep the same
    // order.
    return pic == BULLET_BASE_PIC_PLAIN ? BULLET_PIC_TYPE_RED
                                        : pic - BULLET_BASE_PIC_SWORD + BULLET_PIC_TYPE_SWORD;
}

bool IsOffField(Vec2 at)
{
    return at.x > 5.04f || at.x < -5.76f || at.y > 7.21f || at.y < -5.5f;
}

} // namespace

BulletBase::BulletBase(Battlefield& field) : HostileBullet(field)
{
    InitCollider(0, 0, 0.1f, 0.1f);
}

void BulletBase::SetBulletInfo(int type, int pic, int bulletDir, float bulletSpeed)
{
    // `Init` goes before `SetStage`, as it clears the direction and speed of the first stage.
    Init();
    SetStage(0, type, pic, bulletDir, bulletSpeed);
    m_nextPosVec = Step(bulletDir, bulletSpeed);
}

void BulletBase::SetBulletInfo2(int type, int pic, int bulletDir, float bulletSpeed, int transTime, int type2,
                                int pic2, int bulletDir2, float bulletSpeed2)
{
    // The first stage goes in first, because each `SetStage` call also sets the stage count.
    // Filled in another order, the bullet would end up with too few stages.
    SetBulletInfo(type, pic, bulletDir, bulletSpeed);
    m_stages[0].transTime = transTime;
    SetStage(1, type2, pic2, bulletDir2, bulletSpeed2);
}

void BulletBase::SetBulletInfo3(int type, int pic, int bulletDir, float bulletSpeed, int transTime, int type2,
                                int pic2, int bulletDir2, float bulletSpeed2, int transTime2, int type3,
                                int pic3, int bulletDir3, float bulletSpeed3)
{
    SetBulletInfo2(type, pic, bulletDir, bulletSpeed, transTime, type2, pic2, bulletDir2, bulletSpeed2);
    m_stages[1].transTime = transTime2;
    SetStage(2, type3, pic3, bulletDir3, bulletSpeed3);
}

void BulletBase::SetStage(int stage, int type, int pic, int dir, float speed)
{
    SBulletInfo& info = m_stages[stage];
    info.bulletType = type;
    info.picType = pic;
    info.dir = dir;
    info.speed = speed;
    m_stageCount = stage + 1;
}

void BulletBase::SetAddDir(float dir1, float dir2, float dir3)
{
    m_stages[0].addValue = dir1;
    m_stages[1].addValue = dir2;
    m_stages[2].addValue = dir3;
}

void BulletBase::SetSize(float bulletSize1, float bulletSize2, float bulletSize3)
{
    size1 = bulletSize1;
    size2 = bulletSize2;
    size3 = bulletSize3;
}

void BulletBase::SetAddSpeed(int stage, float addSpeed)
{
    if (stage >= 0 && stage < std::ssize(m_stages))
        m_stages[stage].addSpeed = addSpeed;
}

void BulletBase::Init()
{
    EnterStage(0);
    SetAddDir(0, 0, 0);
    m_stages[0].Clear();
    arrowDir = 0;
    // A bullet cleared while it waits after a hit keeps its mark, since `Update` returns before
    // looking at it. Without this reset, its next flight would turn into a soul at once.
    isHideBullet = false;
}

void BulletBase::StartShoot(Vec3 startPosVec)
{
    // The launch comes before the aim, which is measured from `m_posVec`.
    Launch(startPosVec);
    isStart = true;
    isEnd = false;

    SBulletInfo& first = m_stages[0];
    if (first.bulletType == BULLET_TYPE_TARGET) {
        // The aim replaces the stored offset, cut to whole degrees: an aim of 270.8 with an offset
        // of 10 is stored as 280.
        first.dir = static_cast<int>(Aim(first));
        m_nextPosVec = Step(first.dir, first.speed);
    }
    PointArrow(static_cast<float>(first.dir));
}

void BulletBase::HideBullet()
{
    if (!active)
        return;
    // Only marks the bullet, so that a sweep over the ring stays simple; the soul and the score
    // follow in `ProcessHideBullet`. Collision goes off now, so it can hit nobody in between.
    isHideBullet = true;
    collision = false;
}

void BulletBase::EndBullet(bool isHit)
{
    collision = false;
    isEnd = true;
    isStart = false;
    // A looped bullet returns before its stages are cleared and stays active. With `isStart` false
    // it then stands idle until `StartShoot`.
    if (isLoop) {
        m_nextPosVec = Step(m_stages[0].dir, m_stages[0].speed);
        m_stage = 0;
        transCount = 0;
        return;
    }

    for (SBulletInfo& stage : m_stages)
        stage.Clear();
    isEliAttackMove = false;
    // Shot again without a set-up, it leaves the field at once.
    m_nextPosVec = {100, 100};
    if (isHit)
        isWaitUnActive = true;
    else
        active = false;
}

bool BulletBase::IsTargetToHero() const
{
    return m_field->ChooseCoopShip();
}

void BulletBase::Update()
{
    if (!active)
        return;
    // Two kinds of active bullet get here: those counting down after a hit, and looped ones
    // waiting to be shot again.
    if (!isStart) {
        WaitUnActive();
        return;
    }
    if (isHideBullet) {
        ProcessHideBullet();
        return;
    }

    // This branch works no stage, draws nothing and offers no graze, but the field check below
    // still ends the bullet.
    if (isEliAttackMove) {
        m_posVec += m_nextPosVec;
    } else {
        if (m_stageCount == 1)
            ProcessMoveBullet();
        else if (m_stageCount == 2)
            ProcessMoveBullet2();
        else
            ProcessMoveBullet3();
        Fly(BatchOf(m_stages[0].picType), size1, arrowDir);
        m_field->GrazeFirstStageBullet(m_posVec);
    }
    if (IsOffField(m_posVec))
        EndBullet(false);
}

void BulletBase::WaitUnActive()
{
    if (isWaitUnActive && waitUnActiveCount++ >= kFramesAfterHit) {
        isWaitUnActive = false;
        waitUnActiveCount = 0;
        active = false;
    }
}

void BulletBase::ProcessHideBullet()
{
    m_field->LeaveSoul(m_posVec);
    m_field->AwardKill(m_posVec);
    EndBullet(false);
    isHideBullet = false;
}

void BulletBase::ProcessMoveBullet()
{
    WorkStage();
}

// The second stage takes over within the first one's last frame. Its count stays at 0, so a first stage
// of no frames hands over again and again, which makes an aimed bullet chase its ship.
void BulletBase::ProcessMoveBullet2()
{
    if (m_stage == 0)
        ++transCount;
    WorkStage();
    // With a `transTime` of 30, the 30th frame works the first stage and then hands over, so `Fly`
    // already gets the second stage's step in that frame.
    if (transCount >= m_stages[0].transTime) {
        EnterStage(1);
        HeadAlong(m_stages[1]);
    }
}

// Here each stage has its last frame to itself.
void BulletBase::ProcessMoveBullet3()
{
    ++transCount;
    WorkStage();
    // An aimed stage is headed once, in its first frame, and then keeps its course. Other types
    // come here in every frame, which is harmless because their heading is rebuilt from the
    // stage's own values.
    if (m_stage > 0 && !m_hasAimed)
        HeadAlong(m_stages[m_stage]);
    if (m_stage < 2 && transCount >= m_stages[m_stage].transTime)
        EnterStage(m_stage + 1);
}

void BulletBase::WorkStage()
{
    // Straight and aimed stages need no work here, as their step was set when they were headed.
    SBulletInfo& stage = m_stages[m_stage];
    if (stage.bulletType == BULLET_TYPE_CIRCLE) {
        Turn(stage);
    } else if (stage.bulletType == BULLET_TYPE_CHANGE_SPEED) {
        stage.speed += stage.addSpeed;
        m_nextPosVec = Step(stage.dir, stage.speed);
    }
}

// The heading follows the gathered turn in whole degrees. Only a counter-clockwise bullet of one or two
// stages circles for ever: all others fly straight on after one lap, and so leave the field.
void BulletBase::Turn(const SBulletInfo& stage)
{
    const float sense = stage.addValue >= 0 ? 1 : -1;
    const bool circles = sense > 0 && m_stageCount < 3;

    addDir += stage.addValue;
    // Anything beyond the full lap is dropped: at 100 degrees a frame the fourth frame reaches
    // 400, and `addDir` restarts from 0, not 40.
    if (addDir * sense >= kFullTurn) {
        addDir = 0;
        // Bullets that do not circle keep their old `beforeAddDir`. At 100 degrees a frame it
        // stays at 300, and `addDir` never again gets a degree past that before its next reset, so
        // the step no longer changes.
        if (circles)
            beforeAddDir = 1;
    }
    // Small turns gather until they make a degree: at 0.4 a frame, the third frame reaches 1.2 and
    // turns the step by 1.
    if ((addDir - beforeAddDir) * sense < 1)
        return;

    beforeAddDir = addDir;
    m_nextPosVec = Step(stage.dir + static_cast<int>(addDir), stage.speed);
    if (circles && IsPointed(stage.picType))
        arrowDir = static_cast<float>(stage.dir) + addDir;
}

// A turning stage keeps the step that it was handed until its own first turn.
void BulletBase::HeadAlong(const SBulletInfo& stage)
{
    m_hasAimed = stage.bulletType == BULLET_TYPE_TARGET;
    const float dir = m_hasAimed ? Aim(stage) : static_cast<float>(stage.dir);
    if (stage.bulletType != BULLET_TYPE_CIRCLE)
        m_nextPosVec = Step(static_cast<int>(dir), stage.speed);
    PointArrow(dir);
}

void BulletBase::EnterStage(int stage)
{
    m_stage = stage;
    transCount = 0;
    m_hasAimed = false;
    // The next stage gathers its turn from 0, around its own direction.
    addDir = 0;
    beforeAddDir = 0;
}

float BulletBase::Aim(const SBulletInfo& stage) const
{
    // Here the stage's direction is an offset, so an aim of 270 with a `dir` of 15 gives 285. In
    // co-op each call may pick another ship.
    return m_field->AimFrom(m_posVec) + static_cast<float>(stage.dir);
}

void BulletBase::PointArrow(float dir)
{
    if (IsPointed(m_stages[0].picType))
        arrowDir = dir;
}

} // namespace lf
