/*
 * Turns and fades one ring, switching between a slow drift and a short whirl. The flag
 * m_isNormalStateLoop joins the two: MoveMenu clears it, which ends the drift loops and lets
 * UpdateSelectRotate whirl the ring until the time is up and a new drift starts.
 */
#include "frontend/title/menu/MandaraUnit.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace lf {
namespace {

constexpr double kTurnSeconds = 0.5;

} // namespace

void MandaraUnit::Start()
{
    m_direction = GetComponent<DirectionObject>();
    transform.SetLocalRotation({});
}

void MandaraUnit::ShowMandara(float maxAlpha)
{
    if (!gameObject.IsActive())
        return;
    FadeIn({m_direction}, 0.06f, maxAlpha);
    StartRoutine(RotateNormalCoroutine());
}

void MandaraUnit::HideMandara(bool isZmove)
{
    FadeOut({m_direction}, 0.05f);
    if (isZmove)
        m_direction->StartMoveZ(transform.Position() - kAxisZ * 5.0f, 0.05f, false);
}

void MandaraUnit::TintMandara(bool isShow, float _minAlpha)
{
    Tint(*m_direction, isShow, 0.1f, _minAlpha);
}

void MandaraUnit::MoveMenu(bool isTurnLeft)
{
    m_isNormalStateLoop = false;
    m_selectMoveTime = Time::Now();
    m_selectRotSpeed = isTurnLeft ? Random::Float(-2, 0.4f) : Random::Float(0.4f, 2);
}

void MandaraUnit::UpdateSelectRotate()
{
    if (m_isNormalStateLoop)
        return;
    // Negated to go against the drift: a speed of 1.5 turns a ring without m_isRotRight by -1.5
    // degrees a call.
    Rotate(-m_selectRotSpeed);
    if (IsTurnOver())
        StartRoutine(RotateNormalCoroutine());
}

Routine MandaraUnit::RotateNormalCoroutine()
{
    if (m_isStop)
        co_return;
    // All running loops share this speed: after two showings with 0.03 drawn last, the ring drifts
    // 0.06 degrees a frame.
    m_moveSpeed = Random::Float(0.01f, 0.06f);
    m_isNormalStateLoop = true;
    while (m_isNormalStateLoop) {
        co_await NextFrame();
        Rotate(m_moveSpeed);
    }
}

Routine MandaraUnit::RotateSelectCoroutine()
{
    if (m_isStop)
        co_return;
    const float speed = Random::Float(0.4f, 1);
    m_selectMoveTime = Time::Now();
    while (!IsTurnOver()) {
        co_await NextFrame();
        Rotate(-speed);
    }
    StartRoutine(RotateNormalCoroutine());
}

bool MandaraUnit::IsTurnOver() const
{
    return Time::Now() - m_selectMoveTime > kTurnSeconds + Time::kTolerance;
}

} // namespace lf
