/*
 * Takes the camera's own viewport as the unscaled one on waking. Without a camera it logs an error
 * and removes itself, since `SetUnscaledRect` uses the camera unchecked.
 */
#include "core/camera/SafeAreaCameraAdjuster.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"

namespace lf {

void SafeAreaCameraAdjuster::Awake()
{
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        SetUnscaledRect(camera->rect);
        return;
    }
    Log::Error("Tried to use SafeAreaCameraAdjuster on object ({}) without a Camera component",
               gameObject.name);
    Destroy(Ref<Component>(this));
}

void SafeAreaCameraAdjuster::SetUnscaledRect(Rect rect)
{
    m_unscaledRect = rect;
    GetComponent<Camera>()->rect = rect;
}

} // namespace lf
