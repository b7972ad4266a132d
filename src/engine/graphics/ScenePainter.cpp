/*
 * Builds a frame's draw list by taking the live cameras in order of depth and, for each, gathering
 * the renderers its mask admits, sorting them and letting them draw through a `Painter`. The
 * working lists are members that are emptied and refilled, so the reference from `Paint` shows the
 * next frame's contents after the next call.
 */
#include "engine/graphics/ScenePainter.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace lf {

const DrawList& ScenePainter::Paint(float pixelScale)
{
    m_list.vertices.clear();
    m_list.indices.clear();
    m_list.batches.clear();

    m_cameras = LiveSet<Camera>::All();
    // Creation order settles equal depths, since this sort is not stable.
    std::ranges::sort(m_cameras, {},
                      [](const Camera* camera) { return std::pair(camera->depth, camera->CreationOrder()); });
    for (const Camera* camera : m_cameras)
        PaintView(*camera, pixelScale);
    return m_list;
}

void ScenePainter::PaintView(const Camera& camera, float pixelScale)
{
    const Affine worldToView = camera.WorldToView();
    m_items.clear();
    for (const Renderer* renderer : LiveSet<Renderer>::All()) {
        if (camera.cullingMask & MaskOf(renderer->gameObject.GetLayer())) {
            const float distance = worldToView.Point(renderer->transform.Position()).z;
            // Negated so that ascending order puts the farther first: distances 5 and 2 become -5
            // and -2.
            m_items.push_back({renderer->SortingLayer(), renderer->sortingOrder, -distance,
                               renderer->CreationOrder(), renderer});
        }
    }
    std::sort(m_items.begin(), m_items.end());

    Painter painter(m_list, camera, pixelScale);
    if (camera.clearColor)
        painter.Clear(*camera.clearColor);
    for (const Item& item : m_items) {
        painter.SetModel(item.renderer->transform.LocalToWorld());
        item.renderer->Draw(painter);
    }
}

} // namespace lf
