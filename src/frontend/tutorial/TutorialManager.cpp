/*
 * Plays the lesson script as a state machine: each frame runs the case of `m_tutoState`, which
 * acts and moves on once its wait is over or the gauge has reached a mark. Waits count from
 * `m_time`, which `NextStep` restarts. Blinking keys, the enemy's move and the closing fade are
 * routines beside the script; a blink runs until the script clears the flag of its key.
 */
#include "frontend/tutorial/TutorialManager.h"

#include "core/LocalizeManager.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "frontend/tutorial/TutoHero.h"

namespace lf {
namespace {

constexpr float kCoverSpeed = 0.01f;
constexpr float kFullGauge = 100;

} // namespace

void TutorialManager::Start()
{
    Time::SetTargetFrameRate(60);
    m_time = Time::Now();
    m_fadeOut->StartAlpha(false, kCoverSpeed);
    keyZ = m_keyZ;
    keyX = m_keyX;
    keyC = m_keyC;
    m_playerInput = &Input::Player(0);
    UpdateExternalControllerStatus(m_playerInput->PadCount() > 0);
}

void TutorialManager::UpdateExternalControllerStatus(bool status)
{
    // Only the key pictures are switched on or off here. A blink already under way keeps the
    // picture it began with, since `KeyCoroutine` picks one at its start.
    m_externalControllerConnected = status;
    keyZ = status ? m_keyZ : m_touchZ;
    keyX = status ? m_keyX : m_touchX;
    keyC = status ? m_keyC : m_touchC;
    for (const Ref<SpriteRenderer>& key : {m_keyZ, m_keyX, m_keyC})
        key->gameObject.SetActive(status);
}

void TutorialManager::SetText(int textNum)
{
    // The texts are numbered from 1, so lesson 0 with a pad reads `TUTORIAL_1`.
    const char* prefix = m_externalControllerConnected ? "TUTORIAL_" : "TUTORIAL_MOBILE_";
    m_tutoTextBox->text = LocalizeManager::GetExplain(prefix + std::to_string(textNum + 1));
}

void TutorialManager::KeyProcess()
{
    if (m_tutoState > 0 && (m_playerInput->WasPressed(Action::Pause) || Input::WasReleased(Key::Escape)))
        StartRoutine(GoGameScene());
}

bool TutorialManager::IsWaitOver(float seconds) const
{
    return Time::Now() > m_time + seconds + 2 * Time::kTolerance;
}

void TutorialManager::NextStep(bool isKeepingTime)
{
    ++m_tutoState;
    // The time is kept only on the way into steps that watch the gauge and do not ask
    // `IsWaitOver`.
    if (!isKeepingTime)
        m_time = Time::Now();
}

// Shots, grazing, the soul collect and the second collect, each with its text; then the game.
void TutorialManager::ProcessTutorial()
{
    switch (m_tutoState) {
    case 0:
        if (!IsWaitOver(2))
            return;
        Blink(KEY_Z);
        SetText(0);
        return NextStep();
    case 1:
        if (!IsWaitOver(1))
            return;
        m_tutoHero->SetAttackType(TutoHero::Spread);
        return NextStep();
    case 2:
        if (!IsWaitOver(4))
            return;
        if (!m_externalControllerConnected)
            m_keyLoopZ = false;
        Blink(KEY_X);
        SetText(1);
        return NextStep();
    case 3:
        if (!IsWaitOver(1))
            return;
        m_tutoHero->SetAttackType(TutoHero::Straight);
        return NextStep();
    case 4:
        if (!IsWaitOver(4))
            return;
        m_tutoHero->SetAttackType(TutoHero::None);
        // A blink may stop on either colour, so with a pad both keys are then set to the dim one
        // by hand.
        m_keyLoopZ = m_keyLoopX = false;
        if (m_externalControllerConnected)
            keyZ->color = keyX->color = m_halfColor;
        return NextStep();
    case 5:
        if (!IsWaitOver(2))
            return;
        StartRoutine(MoveEnemyCoroutine());
        SetText(2);
        return NextStep();
    case 6:
        if (!IsWaitOver(4))
            return;
        // The wait stays over once it has passed, so this runs every frame: 0 to 100 by 2 takes 50
        // frames.
        SetGauge(m_gauge + 2);
        if (m_gauge >= kFullGauge)
            NextStep();
        return;
    case 7:
        if (!IsWaitOver(2))
            return;
        Blink(KEY_C);
        if (m_externalControllerConnected)
            Blink(KEY_Z);
        m_tutoHero->SetAttackType(TutoHero::Super);
        m_enemyBullet->transform.SetXY({999, 999});
        SetText(3);
        return NextStep(true);
    case 8:
        SetGauge(m_gauge - 0.4f);
        if (m_gauge < 50) {
            m_keyLoopZ = m_keyLoopC = false;
            m_tutoHero->SetAttackType(TutoHero::None);
            NextStep(true);
        }
        return;
    case 9:
        SetGauge(m_gauge - 0.2f);
        if (m_gauge < 10) {
            if (m_externalControllerConnected)
                Blink(KEY_C);
            NextStep();
        }
        return;
    case 10:
        if (!IsWaitOver(2))
            return;
        Destroy(m_uiBomb);
        keyC->color = m_halfColor;
        // The second collect starts from a full gauge again, which step 11 empties in about 500
        // frames.
        SetGauge(kFullGauge);
        if (m_externalControllerConnected) {
            m_keyLoopC = false;
            Blink(KEY_Z);
        } else {
            Blink(KEY_C);
        }
        m_tutoHero->SetAttackType(TutoHero::SuperWithLasers);
        SetText(4);
        return NextStep(true);
    case 11:
        SetGauge(m_gauge - 0.2f);
        if (m_gauge <= 0) {
            // `Spread` alone would leave the lasers lit, because only `None` hides them, so `None`
            // goes first.
            m_tutoHero->SetAttackType(TutoHero::None);
            m_tutoHero->SetAttackType(TutoHero::Spread);
            NextStep();
        }
        return;
    case 12:
        if (!IsWaitOver(5))
            return;
        StartRoutine(GoGameScene());
        // No case has this number, so the script rests and does not start the fade again in the
        // next frame.
        m_tutoState = 13;
        return;
    default:
        return;
    }
}

// Keys stay on show between lessons; gestures vanish.
Routine TutorialManager::KeyCoroutine(int type)
{
    bool* isBlinking = type == KEY_Z   ? &m_keyLoopZ
                       : type == KEY_X ? &m_keyLoopX
                       : type == KEY_C ? &m_keyLoopC
                                       : nullptr;
    if (!isBlinking)
        co_return;
    const Ref<SpriteRenderer> picture = type == KEY_Z ? keyZ : type == KEY_X ? keyX : keyC;
    *isBlinking = true;
    // The flag is read after each frame, so clearing it ends the loop at the next one without
    // another swap of colours.
    for (double activeTime = Time::Now(); *isBlinking; co_await NextFrame()) {
        if (Time::Now() > activeTime + 0.5 + Time::kTolerance) {
            // Any alpha under 1 counts as dim, so a gesture left at 0 by its last blink shows in
            // full at the first change.
            picture->color = picture->color.a < 1 ? m_orgColor : m_halfColor;
            activeTime = Time::Now();
        }
    }
    if (!m_externalControllerConnected)
        picture->color = m_orgColor.WithAlpha(0);
}

// The enemy dips into view, drops one bullet beside the ship and withdraws.
Routine TutorialManager::MoveEnemyCoroutine()
{
    constexpr float kSpeed = 2;
    Transform& enemy = m_tutoEnemy->transform;
    Transform& bullet = m_enemyBullet->transform;

    for (; enemy.Position().y >= 3.5f; co_await NextFrame())
        enemy.Move({0, -kSpeed * Time::Delta(), 0});
    bullet.SetPosition(enemy.Position());
    // The enemy climbs only while the bullet falls, so both cover the same distance, about 1.9
    // units; the bullet then hangs near 1.6 until step 7 takes it away.
    for (co_await NextFrame(); bullet.Position().y > 1.6f; co_await NextFrame()) {
        enemy.Move({0, kSpeed * Time::Delta(), 0});
        bullet.Move({0, -kSpeed * Time::Delta(), 0});
    }
}

Routine TutorialManager::GoGameScene()
{
    m_fadeOut->StartAlpha(true, kCoverSpeed);
    do
        co_await NextFrame();
    while (m_fadeOut->Alpha() < 1);
    LoadScene("gameScene");
}

void TutorialManager::SetGauge(float gauge)
{
    m_gauge = gauge;
    m_tutoHero->SetGauge(gauge);
}

} // namespace lf
