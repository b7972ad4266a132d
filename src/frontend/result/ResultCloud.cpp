/*
 * Finds the clouds by their numbered names, then fades and moves them in from a coroutine; hiding
 * fades all of them at once.
 */
#include "frontend/result/ResultCloud.h"

#include "core/tween/DirectionObject.h"

namespace lf {

void ResultCloud::Start()
{
    for (int i = 0; i < CLOUD_NUM; ++i)
        m_cloudArray[i] = FindChild<DirectionObject>("Cloud" + std::to_string(i));
}

void ResultCloud::HideCloud()
{
    for (const Ref<DirectionObject>& cloud : m_cloudArray)
        cloud->StartAlpha(false, 0.015f);
}

Routine ResultCloud::ProcessCloud()
{
    for (int i = 0; i < CLOUD_NUM; ++i) {
        // One frame, then ten waits of five: the last cloud starts about 51 frames in.
        co_await Frames(i == 0 ? 1 : 5);
        m_cloudArray[i]->StartAlpha(true, 0.05f);
        m_cloudArray[i]->StartMove(Vec3(m_targetPosArray[i], 0), 0.02f, /*isLocal=*/true);
    }
}

} // namespace lf
