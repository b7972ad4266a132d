/*
 * Runs one satellite as a small state machine, stepped by Update. The role picks a station and an
 * attack index, and the move state goes from Waiting through Flying to Arrived, when the attack is
 * started once. After that the circling roles turn about centerPos, while the others hold still.
 * OutScreen ends this from any state: it shuts Update off and hands the object to a routine that
 * waits for the mover and then destroys it.
 */
#include "patterns/snake/SnakeSubObject.h"

#include "patterns/snake/SEPantterSnakeSubPattern.h"
#include "stage/enemies/EnemyMoverNew.h"

#include <cmath>

namespace lf {
namespace {

constexpr Vec3 centerPos{-0.8f, 4.5f, 0};
constexpr float kFlightSpeed = 0.01f;
constexpr float kExitY = 8;

} // namespace

void SnakeSubObject::Start()
{
    AddParts();
}

void SnakeSubObject::AddParts()
{
    // Both Start and OutScreen come here, and the later call must not add the components a second
    // time.
    if (m_mover)
        return;
    m_mover = gameObject.AddComponent<EnemyMoverNew>();
    m_mover->isBoss = true;
    m_pattern = gameObject.AddComponent<SEPantterSnakeSubPattern>();
}

void SnakeSubObject::Update()
{
    if (isPause || m_isDestroy)
        return;
    if (m_subObjectState == 1 || m_subObjectState == 2)
        ProcessCircleObject();
    else if (m_subObjectState >= 3 && m_subObjectState <= 10)
        ProcessAttack();
    else if (m_subObjectState == 11 || m_subObjectState == 12)
        ProcessCircleObject2();
}

void SnakeSubObject::OnMessage(std::string_view message)
{
    if (message == Message::OutScreen)
        OutScreen();
    else
        BaseObject::OnMessage(message);
}

void SnakeSubObject::ProcessCircleObject()
{
    if (m_moveState == MoveState::Arrived)
        ProcessMoveCircle();
    else if (m_subObjectState == 1)
        TakeStation({CIRCLE_POS_1_X, CIRCLE_POS_1_Y}, 0);
    else
        TakeStation({CIRCLE_POS_2_X, CIRCLE_POS_2_Y}, 0);
}

void SnakeSubObject::ProcessAttack()
{
    // Roles 9 and 10 share the stations of 3 and 4.
    static constexpr Vec2 kStations[] = {{ATTACK_POS_1_X, ATTACK_POS_1_Y}, {ATTACK_POS_2_X, ATTACK_POS_2_Y},
                                         {ATTACK_POS_3_X, ATTACK_POS_3_Y}, {ATTACK_POS_4_X, ATTACK_POS_4_Y},
                                         {ATTACK_POS_5_X, ATTACK_POS_5_Y}, {ATTACK_POS_6_X, ATTACK_POS_6_Y}};
    // Role 8 takes the last station and role 9 wraps round to the first, yet keeps an attack of
    // its own: index 7, where role 3 has 1. Update lets in only 3 to 10, so the table index cannot
    // go negative.
    TakeStation(kStations[(m_subObjectState - 3) % 6], m_subObjectState - 2);
}

// The awakened snake keeps its satellites closer.
void SnakeSubObject::ProcessCircleObject2()
{
    if (m_moveState == MoveState::Arrived)
        ProcessMoveCircle();
    else if (m_subObjectState == 11)
        TakeStation({CIRCLE_POS_1_X + 0.5f, CIRCLE_POS_1_Y}, 9);
    else
        TakeStation({CIRCLE_POS_2_X - 0.5f, CIRCLE_POS_2_Y}, 10);
}

// One step of setting out, arriving and opening fire.
void SnakeSubObject::TakeStation(Vec2 station, int attackIndex)
{
    // Called frame after frame, but the move is queued only once. The arrival is looked for from
    // the next call on, and once Arrived is set neither branch runs again, so the attack is not
    // restarted.
    if (m_moveState == MoveState::Waiting) {
        m_mover->AddMovePos(station.x, station.y, kFlightSpeed, 0, 0);
        m_moveState = MoveState::Flying;
    } else if (m_moveState == MoveState::Flying && m_mover->IsMoveEnd()) {
        m_moveState = MoveState::Arrived;
        m_pattern->SetIndex(attackIndex);
        m_pattern->StartPattern();
    }
}

void SnakeSubObject::ProcessMoveCircle()
{
    // 1.8 radians for each unit of delta, so a delta of 0.02 turns the satellite by 0.036 whatever
    // the frame rate.
    const float radians = Time::Delta() / 100 * 180;
    transform.SetPosition(GetRotPos(transform.Position(), centerPos, radians));
}

Vec3 SnakeSubObject::GetRotPos(Vec3 pos, Vec3 center, float angle)
{
    // Turning the arm keeps its length, so the distance of the station from the centre becomes the
    // radius of the orbit. An arm of (1, 0) turned by a quarter becomes (0, 1).
    const Vec3 arm = pos - center;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {center.x + arm.x * cosine - arm.y * sine, center.y + arm.x * sine + arm.y * cosine, 0};
}

void SnakeSubObject::OutScreen()
{
    // The snake can die in the very frame in which it made this satellite.
    AddParts();
    // With Update shut off, the circling no longer sets the position against the mover, and a
    // satellite still on its way in cannot open fire on arrival.
    m_isDestroy = true;
    m_pattern->StopPattern();
    m_mover->AddMovePos(transform.Position().x, kExitY, Random::Float(0.01f, 0.04f), 0, 0);
    StartRoutine(ProcessDestroy());
}

Routine SnakeSubObject::ProcessDestroy()
{
    while (!m_mover->IsMoveEnd())
        co_await NextFrame();
    Destroy(gameObject);
}

} // namespace lf
