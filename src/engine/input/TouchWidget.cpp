/*
 * Decides which on-screen button a finger hits and whether that button is working. `At` looks
 * through the live widgets, asks `IsListening` and `Covers` of each candidate and returns the
 * newest that passes, so a widget that is not listening does not block one beneath it.
 */
#include "engine/input/TouchWidget.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/TouchController.h"

#include <cmath>

namespace lf {
namespace {

constexpr Color kBoxColor = Color::Hex(0x40d0ff, 0.35f);
constexpr const char* kAboveEverything = "1000";

Ref<Camera> TopmostCameraOf(Layer layer)
{
    Camera* topmost = nullptr;
    for (Camera* camera : LiveSet<Camera>::All()) {
        if ((camera->cullingMask & MaskOf(layer)) && (!topmost || camera->depth > topmost->depth))
            topmost = camera;
    }
    return topmost;
}

// Of the parallelogram that the two span.
float Area(Vec2 a, Vec2 b)
{
    return std::abs(a.x * b.y - a.y * b.x);
}

} // namespace

void TouchWidget::SetVisible(bool isVisible)
{
    m_isVisible = isVisible;
    // Made at the first showing and only switched on and off afterwards.
    if (isVisible && !m_box) {
        m_box = gameObject.AddChild("Touch area");
        auto& box = m_box->AddComponent<SpriteRenderer>();
        box.area = Rect::Centred(size);
        box.color = kBoxColor;
        box.SetSortingLayer(kAboveEverything);
    }
    if (m_box)
        m_box->SetActive(isVisible);
}

bool TouchWidget::Covers(Vec2 screenPoint) const
{
    const Ref<Camera> viewer = camera ? camera : TopmostCameraOf(gameObject.GetLayer());
    if (!viewer)
        return false;

    // Worked out on the screen, where a widget that is scaled to nothing simply covers nothing.
    const auto project = [&](float x, float y) {
        return viewer->WorldToScreenPoint(transform.ToWorld({x, y, 0}));
    };
    const Vec2 centre = project(0, 0);
    const Vec2 across = project(size.x / 2, 0) - centre;
    const Vec2 up = project(0, size.y / 2) - centre;
    const Vec2 offset = screenPoint - centre;
    // Each comparison asks whether the offset reaches less than one half-side along an axis, which
    // also works for a turned widget. With across (50, 0) and up (0, 20), offset (30, 10) gives
    // 600 and 500, both under 1000, so it is covered; (60, 0) gives 1200 and is not. Edges are
    // outside.
    return Area(offset, up) < Area(across, up) && Area(offset, across) < Area(across, up);
}

bool TouchWidget::IsListening() const
{
    if (!gameObject.IsActive() || !IsEnabled())
        return false;
    // The search starts at the widget's own object, and the nearest controller alone decides.
    for (Ref<GameObject> object = gameObject; object; object = object->Parent()) {
        if (const Ref<TouchController> controller = object->GetComponent<TouchController>())
            return controller->IsConnected();
    }
    return true;
}

Ref<TouchWidget> TouchWidget::At(Vec2 screenPoint)
{
    TouchWidget* newest = nullptr;
    for (TouchWidget* widget : LiveSet<TouchWidget>::All()) {
        const bool isNewer = !newest || widget->CreationOrder() > newest->CreationOrder();
        if (isNewer && widget->IsListening() && widget->Covers(screenPoint))
            newest = widget;
    }
    return newest;
}

} // namespace lf
