#include "frontend/ranking/legacy/NameEntryTouch.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "frontend/ranking/legacy/SaveScoreManager.h"

namespace lf {

void NameEntryTouch::Update()
{
    if (!grid || !camera)
        return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended || touch.tapCount < 1)
            continue;
        const Vec3 point = camera->ScreenToWorldPoint(touch.position);
        if (const auto cell = grid->CellAt({point.x, point.y}))
            grid->SelectCell(cell->first, cell->second);
    }
}

} // namespace lf
