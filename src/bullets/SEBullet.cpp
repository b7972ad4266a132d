#include "bullets/SEBullet.h"

#include "bullets/Battlefield.h"
#include "core/EnvValue.h"
#include "core/Util.h"

namespace lf {
namespace {

// `dir` wrapped into a full turn, from the wrapped direction before a turn by `turn`. A turning
// bullet's direction runs on past 360 for as long as it flies, and wrapping that anew in every frame
// would cost a division.
int FollowTurn(int heading, int turn, int dir)
{
    heading += turn;
    if (heading >= 360)
        heading -= 360;
    else if (heading < 0)
        heading += 360;
    return static_cast<unsigned>(heading) < 360 ? heading : Util::WrapDir(dir);
}

bool IsOffField(Vec2 at)
{
    return at.x > EnvValue::BULLET_END_POS_RIGHT || at.x < EnvValue::BULLET_END_POS_LEFT ||
           at.y > EnvValue::BULLET_END_POS_UP || at.y < EnvValue::BULLET_END_POS_DOWN;
}

} // namespace

SEBullet::SEBullet(Battlefield& field) : HostileBullet(field)
{
    InitCollider(0.002f, 0.005f, 0.07f, 0.07f);
    InitBulletInfo();
}

void SEBullet::AddBulletInfo(int moveType, int picType, int dir, int speed, int transFrame, float size,
                             float addSpeed, float addDir)
{
    if (active)
        ProcessBulletEnd();
    m_bulletInfoList.Add({.moveType = moveType,
                          .dir = dir,
                          .transFrame = transFrame,
                          .picType = picType,
                          .speed = speed,
                          .isSetInfo = true,
                          .size = size,
                          .addSpeed = addSpeed,
                          .addDir = addDir});
}

void SEBullet::ShootBullet(Vec3 pos)
{
    if (Segments().empty())
        return;
    Launch(pos);
    m_bulletState = BULLET_STATE_START;
}

void SEBullet::HideBullet()
{
    if (!active)
        return;
    m_field->LeaveSoul(m_posVec);
    m_bulletState = BULLET_STATE_END;
}

void SEBullet::InitBulletInfo()
{
    m_bulletInfo.Clear();
    m_bulletInfoList.Clear();
    m_infoIndex = 0;
    m_nowFrameCount = 0;
    m_addSpeed = 0;
    m_addDir = 0;
}

void SEBullet::Update()
{
    if (!active)
        return;
    if (m_bulletState == BULLET_STATE_START)
        ProcessBullet();
    else
        ProcessBulletEnd();
}

void SEBullet::ProcessBullet()
{
    if (!m_bulletInfo.isSetInfo) [[unlikely]] {
        if (Segments().empty()) {
            ProcessBulletEnd();
            return;
        }
        LoadSegment();
    }
    Move();
    // A hit may just have cleared the screen.
    if (m_bulletState == BULLET_STATE_END)
        return;
    m_field->GrazePatternBullet(m_posVec);
    if (IsOffField(m_posVec))
        m_bulletState = BULLET_STATE_END;
}

// Only x is moved off: a parked bullet is neither stepped, drawn nor tested, its next shot sets its
// whole place and its first segment its step, so what y and the step hold meanwhile is never seen.
void SEBullet::ProcessBulletEnd()
{
    InitBulletInfo();
    m_posVec.x = BULLET_SCREEN_OUT_POS;
    active = false;
    m_bulletState = BULLET_STATE_NONE;
}

void SEBullet::LoadSegment()
{
    m_bulletInfo = Segments()[m_infoIndex];
    m_isLastSegment = m_infoIndex + 1 == std::ssize(Segments());

    SEBulletInfo& info = m_bulletInfo;
    if (info.moveType == BULLET_MOVE_TYPE_TARGET)
        info.dir = static_cast<int>(m_field->AimFrom(m_posVec) + static_cast<float>(info.dir));
    m_heading = Util::WrapDir(info.dir);
    m_nextPosVec = Util::GetNextPos(m_heading, info.speed);
    m_addSpeed = static_cast<float>(info.speed);
    m_addDir = static_cast<float>(info.dir);
}

void SEBullet::Move()
{
    SEBulletInfo& info = m_bulletInfo;
    // The change of segment takes a frame of its own, unseen: the blink warns of the turn to come.
    if (!m_isLastSegment && m_nowFrameCount >= info.transFrame) {
        info.isSetInfo = false;
        m_nowFrameCount = 0;
        ++m_infoIndex;
        return;
    }
    if (info.addSpeed != 0 || info.addDir != 0) {
        m_addSpeed += info.addSpeed;
        m_addDir += info.addDir;
        info.speed = static_cast<int>(m_addSpeed);
        const int dir = static_cast<int>(m_addDir);
        m_heading = FollowTurn(m_heading, dir - info.dir, dir);
        info.dir = dir;
        m_nextPosVec = Util::GetNextPos(m_heading, info.speed);
    }
    Fly(info.picType, info.size, m_heading);
    ++m_nowFrameCount;
}

} // namespace lf
