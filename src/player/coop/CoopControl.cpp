/*
 * Turns player 2's input into movement, poses and fire for the ship on the same object. CoopHero
 * calls Init to bind the ship, Start binds the input, and Update does nothing until both are set
 * and the ship reports ready. A live frame then runs in a fixed order: continue keys, steering and
 * slow mode, and last the shoot key, so that a volley uses the slow state read in the same frame.
 */
#include "player/coop/CoopControl.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/input/Input.h"
#include "player/coop/CoopHero.h"
#include "player/ship/Steering.h"

namespace lf {
namespace {

constexpr float kBottomBound = -4.3f;

} // namespace

void CoopControl::Init()
{
    m_coopHero = GetComponent<CoopHero>();
    m_coopHeroPos = &transform;
}

void CoopControl::Start()
{
    m_playerInput = &Input::Player(1);
}

int CoopControl::Push(Axis axis) const
{
    const float tilt = m_playerInput->GetAxis(axis);
    // The difference of the two tests is 1 - 0, 0 - 0 or 0 - 1; a tilt exactly at the threshold
    // counts as no push.
    return (tilt > Steering::kStickThreshold) - (tilt < -Steering::kStickThreshold);
}

void CoopControl::Update()
{
    if (isPause || !m_playerInput || !m_coopHero || !m_coopHero->IsReady())
        return;
    ContinueKey();
    if (m_isStopKey)
        return;
    ProcessJoystickInput();
    JoyKeyAttack();
}

void CoopControl::ContinueKey()
{
    const bool isAsked = m_playerInput->WasPressed(Action::Pause) || m_playerInput->WasPressed(Action::Enter);
    // StartContinue opens the pause menu for a living ship, so the death test keeps these keys
    // from doing that.
    if (isAsked && m_coopHero->IsDead() && CustomPlayerPrefs::GetInt(PrefKey::BOSSWARNINGACTIVE) == 0)
        m_coopHero->StartContinue();
}

void CoopControl::ProcessJoystickInput()
{
    const int sideways = Push(Axis::JoystickX);
    // A positive Y tilt steers down, hence the minus.
    Steer(sideways, -Push(Axis::JoystickY));
    if (sideways != 0)
        m_coopHero->SetAnimation(sideways > 0 ? Ship::MOTION_RIGHT : Ship::MOTION_LEFT);

    // By the key's state, not its edges: a release during a pause or a knock-back must count too.
    if (m_playerInput->IsHeld(Action::SlowMove) != m_isSlow)
        SetSlow(!m_isSlow);
    // The ship straightens up a frame later when the skill key goes down.
    if (m_playerInput->WasPressed(Action::Skill))
        m_coopHero->ShootSoulAttack();
    else if (sideways == 0)
        m_coopHero->SetAnimation(Ship::MOTION_WAIT);
}

void CoopControl::Steer(int sideways, int upwards)
{
    const float step = Steering::Step(speed, sideways != 0 && upwards != 0);

    Vec2 position = m_coopHeroPos->Position();
    // The bound is tested before the step, so the ship can end up less than a step beyond it: from
    // y = -4.29 it still moves down once, then stops.
    if (upwards > 0 ? position.y < Steering::kTopBound : position.y > kBottomBound)
        position.y += static_cast<float>(upwards) * step;
    if (sideways > 0 ? position.x < Steering::kRightBound : position.x > Steering::kLeftBound)
        position.x += static_cast<float>(sideways) * step;
    m_coopHeroPos->SetXY(position);
}

void CoopControl::SetSlow(bool isSlow)
{
    m_isSlow = isSlow;
    speed = isSlow ? Steering::kSlowSpeed : Steering::kNormalSpeed;
    m_coopHero->RenderGrazeUI(isSlow);
}

void CoopControl::JoyKeyAttack()
{
    if (m_playerInput->IsHeld(Action::Shoot))
        m_coopHero->ShootBullet(m_isSlow);
    else
        m_coopHero->StopBullet();
}

void CoopControl::Vibrate(float motorLevel, float duration)
{
    // Goes to the input layer directly, as m_playerInput is null until Start and points to a const
    // object.
    Input::Player(1).Vibrate(motorLevel, duration);
}

} // namespace lf
