/*
 * Counts unpaused frames and, once the count has passed CHANGE_BACK_FRAME, starts a sideways move
 * together with a coroutine that changes the size.
 */
#include "stage/backgrounds/TowerMover.h"

#include "core/tween/DirectionObject.h"
#include "engine/base/Random.h"

namespace lf {

void TowerMover::Start()
{
    m_mover = gameObject.AddComponent<DirectionObject>();
}

void TowerMover::Update()
{
    if (isPause)
        return;
    if (m_nowFrame <= CHANGE_BACK_FRAME) {
        ++m_nowFrame;
    } else if (!m_isStartCorutine) {
        const float x = Random::Float(BACK_MOVE_POS_WIDTH_MIN, BACK_MOVE_POS_WIDTH_MAX);
        m_mover->StartMove(Vec3(x, transform.Position().y, 0), 0.001f, false, false);
        // The count restarts while the resize runs. At 0.001 a frame that takes about 1000 frames,
        // longer than the count, so the flag holds the next move back until it ends.
        m_nowFrame = 0;
        StartRoutine(ProcessResize());
    }
}

Routine TowerMover::ProcessResize()
{
    m_isStartCorutine = true;
    const Vec3 from = transform.LocalScale();
    const float width = Random::Float(5, 10);
    const Vec3 to{width, 4 * width, from.z};

    for (float progress = 0; progress <= 1;) {
        co_await NextFrame();
        if (isPause)
            continue;
        transform.SetLocalScale(Lerp(from, to, progress));
        progress += m_sizeSpeed;
    }
    m_isStartCorutine = false;
}

} // namespace lf
