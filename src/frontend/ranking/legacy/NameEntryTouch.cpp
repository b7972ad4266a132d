/*
 * Each update, turns taps into world points through the camera and selects the grid cell that each
 * point falls in.
 */
#include "frontend/ranking/legacy/NameEntryTouch.h"

#include "frontend/WorldTaps.h"
#include "frontend/ranking/legacy/SaveScoreManager.h"

namespace lf {

void NameEntryTouch::Update()
{
    if (!grid || !camera)
        return;
    ForEachTapInWorld(*camera, [&](Vec2 point) {
        if (const auto cell = grid->CellAt(point))
            grid->SelectCell(cell->first, cell->second);
    });
}

} // namespace lf
