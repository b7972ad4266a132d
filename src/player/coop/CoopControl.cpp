#include "player/coop/CoopControl.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/input/Input.h"
#include "player/coop/CoopHero.h"
#include "player/ship/Steering.h"

namespace lf {
namespace {

constexpr float kBottomBound = -4.3f;

const InputPlayer& Keys()
{
    return Input::Player(1);
}

// -1, 0 or 1.
int Push(Axis axis)
{
    const float tilt = Keys().GetAxis(axis);
    return (tilt > Steering::kStickThreshold) - (tilt < -Steering::kStickThreshold);
}

} // namespace

void CoopControl::Init()
{
    m_coopHero = GetComponent<CoopHero>();
}

void CoopControl::Update()
{
    if (isPause || !m_coopHero || !m_coopHero->IsReady())
        return;
    ContinueKey();
    if (m_isStopKey)
        return;
    ProcessJoystickInput();
    JoyKeyAttack();
}

void CoopControl::ContinueKey()
{
    const bool isAsked = Keys().WasPressed(Action::Pause) || Keys().WasPressed(Action::Enter);
    if (isAsked && m_coopHero->IsDead() && CustomPlayerPrefs::GetInt(PrefKey::BOSSWARNINGACTIVE) == 0)
        m_coopHero->StartContinue();
}

void CoopControl::ProcessJoystickInput()
{
    const int sideways = Push(Axis::JoystickX);
    Steer(sideways, -Push(Axis::JoystickY));
    m_coopHero->SetAnimation(sideways > 0   ? Ship::MOTION_RIGHT
                             : sideways < 0 ? Ship::MOTION_LEFT
                                            : Ship::MOTION_WAIT);

    // By the key's state, not its edges: a release during a pause or a knock-back must count too.
    if (Keys().IsHeld(Action::SlowMove) != m_isSlow)
        SetSlow(!m_isSlow);
    if (Keys().WasPressed(Action::Skill))
        m_coopHero->ShootSoulAttack();
}

void CoopControl::Steer(int sideways, int upwards)
{
    const float speed = m_isSlow ? Steering::kSlowSpeed : Steering::kNormalSpeed;
    const float step = Steering::Step(speed, sideways != 0 && upwards != 0);

    Vec2 position = transform.Position();
    if (upwards > 0 ? position.y < Steering::kTopBound : position.y > kBottomBound)
        position.y += static_cast<float>(upwards) * step;
    if (sideways > 0 ? position.x < Steering::kRightBound : position.x > Steering::kLeftBound)
        position.x += static_cast<float>(sideways) * step;
    transform.SetXY(position);
}

void CoopControl::SetSlow(bool isSlow)
{
    m_isSlow = isSlow;
    m_coopHero->RenderGrazeUI(isSlow);
}

void CoopControl::JoyKeyAttack()
{
    if (Keys().IsHeld(Action::Shoot))
        m_coopHero->ShootBullet(m_isSlow);
    else
        m_coopHero->StopBullet();
}

void CoopControl::Vibrate(float motorLevel, float duration)
{
    Keys().Vibrate(motorLevel, duration);
}

} // namespace lf
