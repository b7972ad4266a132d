/*
 * Opens a turning circle that grows past its resting size, settles back and later shrinks away.
 * One routine grows and turns it, another hides it, and they work together through the shared
 * size, state and `m_isStart`. Starting a circle that is already open hides it first and reopens
 * it after a short wait.
 */
#include "bosses/MagicCircle.h"

#include "bosses/BossHP.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/graphics/Renderer.h"

namespace lf {
namespace {

constexpr float kSizeSpeed = 0.02f;
constexpr Color kWoundedColor{1, 0, 0, 1};

} // namespace

void MagicCircle::Awake()
{
    transform.SetLocalRotation({});
    gameObject.SetActive(false);
    sfx = Find<FxSoundPlayer>("SFXPlayer");
    m_bossHP = Find<BossHP>("BossHP");
}

void MagicCircle::StartMagicCircle(float startSize, float waitSize, float maxSize)
{
    m_maxSize = maxSize;
    m_waitSize = waitSize;
    // The new sizes are already stored for the reopening, but `startSize` is dropped: the circle
    // grows again from the size at which it closed.
    if (m_isStart) {
        m_reShow = true;
        StopMagicCircle();
        return;
    }

    if (m_bossHP->GetBossHPPer() < 50)
        GetComponent<Renderer>()->material.color = kWoundedColor;
    m_isStart = true;
    m_circleState = State::Growing;
    Resize(startSize);
    gameObject.SetActive(true);
    StartRoutine(ProcessMagicCircle());
    sfx->PlayFxSound(FxSoundPlayer::START_MAGIC_CIRCLE);
}

void MagicCircle::StopMagicCircle()
{
    if (gameObject.IsActive())
        StartRoutine(ProcessHideCircle());
}

// It looks at `m_isStart` before each step: once a hide has ended, a circle that is to reopen keeps the
// size at which it closed.
Routine MagicCircle::ProcessMagicCircle()
{
    while (true) {
        co_await NextFrame();
        // The hide routine clears this flag, which ends the turning here; reopening then starts a
        // fresh routine.
        if (!m_isStart)
            co_return;
        if (m_circleState == State::Growing) {
            Resize(m_nowSize + kSizeSpeed);
            if (m_nowSize >= m_maxSize)
                m_circleState = State::Settling;
        } else if (m_circleState == State::Settling) {
            // During a hide this shrinking adds to that of the hide routine, 0.04 a frame
            // together, until `m_waitSize` is reached.
            Resize(m_nowSize - kSizeSpeed);
            if (m_nowSize <= m_waitSize)
                m_circleState = State::Resting;
        }
        transform.Rotate(kAxisZ, 1);
    }
}

Routine MagicCircle::ProcessHideCircle()
{
    // Growth would cancel the shrinking step for step.
    if (m_circleState == State::Growing)
        m_circleState = State::Resting;
    do {
        co_await NextFrame();
        Resize(m_nowSize - kSizeSpeed);
    } while (m_nowSize > 0);

    // Cleared before `WaitStart`, or `StartMagicCircle` would take the circle for an open one and
    // hide it again.
    m_isStart = false;
    // The exchange uses up the request, so the next hide closes the circle unless another start
    // comes in.
    if (std::exchange(m_reShow, false))
        StartRoutine(WaitStart());
    else
        gameObject.SetActive(false);
}

Routine MagicCircle::WaitStart()
{
    co_await Seconds(0.3f);
    StartMagicCircle(m_nowSize, m_waitSize, m_maxSize);
}

void MagicCircle::Resize(float size)
{
    m_nowSize = size;
    transform.SetLocalScale({size, size, 0});
}

} // namespace lf
