/*
 * Raises the lair by a fixed 0.004 in each unpaused frame, whatever the frame's length, until it
 * reaches 6.73, and switches the thread background on when asked.
 */
#include "bosses/backdrops/StageSpiderBossBack.h"

#include "stage/backgrounds/BackRoad.h"

namespace lf {

void StageSpiderBossBack::StartBackScroll()
{
    m_subBack->gameObject.SetActive(true);
}

void StageSpiderBossBack::Update()
{
    constexpr float kRestsAt = 6.73f;
    constexpr float kRisePerFrame = 0.004f;

    Transform& lair = m_mainBackPos->transform;
    if (!isPause && lair.Position().y < kRestsAt)
        lair.Move(kAxisY * kRisePerFrame);
}

} // namespace lf
