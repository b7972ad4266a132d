/*
 * Sleeps until the safe area ratio changes, then wakes its object for a second and hands the new
 * ratio to the score rows, which place their name and icon again. `Start` subscribes before it
 * switches the object off, as the event is what wakes it.
 */
#include "core/camera/SafeAreaBackgroundCamera.h"

#include "core/camera/SafeAreaCameraAdjuster.h"
#include "engine/scene/Scene.h"
#include "frontend/title/scoreboard/ScoreInfo.h"

namespace lf {

void SafeAreaBackgroundCamera::Start()
{
    SafeAreaCameraAdjuster::SafeAreaRatioChangedEvent.Subscribe(
        *this, &SafeAreaBackgroundCamera::OnSafeAreaRatioChanged);
    gameObject.SetActive(false);
}

void SafeAreaBackgroundCamera::OnSafeAreaRatioChanged(float newSafeAreaRatio)
{
    gameObject.SetActive(true);
    StartRoutine(HideSoon());
    for (ScoreInfo* row : FindAllOfType<ScoreInfo>()) {
        row->m_SafeAreaRatio = newSafeAreaRatio;
        row->PositionNameUI();
        row->PositionPlayerIconUI();
    }
}

Routine SafeAreaBackgroundCamera::HideSoon()
{
    co_await Seconds(1);
    gameObject.SetActive(false);
}

} // namespace lf
