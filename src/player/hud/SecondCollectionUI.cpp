/*
 * Plays the banner as a chain of states, one step per frame that isn't paused: the pictures fall
 * in, the wings spread, hold and fold, and the pictures are swept aside. `Start` notes where the
 * pictures belong, and `InitDiection` puts them back there and hides all four pieces, both before
 * the first run and after each one.
 */
#include "player/hud/SecondCollectionUI.h"

#include "core/sprites/Sprite_.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/Renderer.h"

namespace lf {
namespace {

constexpr float kWingSpan = 512;
constexpr float kWingStep = 25;
constexpr int kHoldFrames = 40;
constexpr int kLeaveFrames = 40;
constexpr float kOffScreenX = 15;

void FallIntoPlace(DirectionObject& picture, Vec3 from, float speed)
{
    picture.StartMoveZ({from.x, from.y, 0}, speed, /*isLocal=*/true);
}

void SweepAside(DirectionObject& picture, float x)
{
    const Vec3 now = picture.transform.Position();
    picture.StartMove(Vec3{x, now.y, now.z}, 0.07f);
}

} // namespace

void SecondCollectionUI::Start()
{
    // Noted before `InitDiection`, which writes these places back into the pictures.
    m_mainPicPos = m_mainPic->transform.Position();
    m_subPicPos = m_subPic->transform.Position();
    InitDiection();
}

void SecondCollectionUI::InitDiection()
{
    m_isStart = false;
    // At the end of `Leave` this is called from within `ProcessBanner` itself; the cleared flag
    // also ends that loop.
    StopAllRoutines();
    m_waitFrame = 0;
    SetWingWidth(0);
    m_mainPic->transform.SetPosition(m_mainPicPos);
    m_subPic->transform.SetPosition(m_subPicPos);
    EnableRenderers(false);
}

void SecondCollectionUI::StartSecondCollection()
{
    if (m_isStart) {
        InitDiection();
        return;
    }
    EnableRenderers(true);
    m_isStart = true;
    // `InitDiection` doesn't touch the state, so without this the next banner would begin in
    // `Leave`.
    m_state = State::Approach;
    StartRoutine(ProcessBanner());
}

Routine SecondCollectionUI::ProcessBanner()
{
    while (m_isStart) {
        co_await NextFrame();
        if (!isPause)
            StepBanner();
    }
}

void SecondCollectionUI::StepBanner()
{
    switch (m_state) {
    case State::Approach:
        FallIntoPlace(*m_mainPic, m_mainPicPos, 0.06f);
        FallIntoPlace(*m_subPic, m_subPicPos, 0.05f);
        m_state = State::SpreadWings;
        break;
    case State::SpreadWings:
        // 20 steps of 25 make 500 and the next is cut to 512, so the spread takes 21 frames.
        if (m_wingWidth < kWingSpan)
            SetWingWidth(std::min(m_wingWidth + kWingStep, kWingSpan));
        else
            m_state = State::FoldWings;
        break;
    case State::FoldWings:
        // The counter isn't reset after the hold, so from the 41st frame on each frame folds the
        // wings further.
        if (++m_waitFrame <= kHoldFrames)
            break;
        if (m_wingWidth > 0)
            SetWingWidth(std::max(m_wingWidth - kWingStep, 0.0f));
        else
            m_state = State::Part;
        break;
    case State::Part:
        SweepAside(*m_mainPic, kOffScreenX);
        SweepAside(*m_subPic, -kOffScreenX);
        // The counter is far past 40 by now; `Leave` would otherwise end in its first frame.
        m_waitFrame = 0;
        m_state = State::Leave;
        break;
    case State::Leave:
        if (++m_waitFrame > kLeaveFrames) {
            // Stopped first, so that no slide carries the pictures away after they are put back.
            m_mainPic->StopMove();
            m_subPic->StopMove();
            InitDiection();
        }
        break;
    }
}

void SecondCollectionUI::SetWingWidth(float width)
{
    m_wingWidth = width;
    m_leftWing->SetSpriteSizeX(width);
    m_rightWing->SetSpriteSizeX(width);
}

void SecondCollectionUI::EnableRenderers(bool isEnabled)
{
    for (const GameObject* piece :
         {&m_leftWing->gameObject, &m_rightWing->gameObject, &m_mainPic->gameObject, &m_subPic->gameObject})
        piece->GetComponent<Renderer>()->SetEnabled(isEnabled);
}

} // namespace lf
