#include "scenes/play/PopUpTemplates.h"

#include "scenes/common/Digits.h"
#include "scoring/ScoreDeadEnemy.h"
#include "scoring/ScoreItemNum.h"

namespace lf {
namespace {

// A pop-up belongs to the field, so that the banners and the HUD, drawn over the field, read above it.
template <class PopUp>
Template PopUpTemplate(std::string name, DigitStyle style)
{
    return {.name = std::move(name), .build = [style](GameObject& root) {
                AddNumberRender(root.AddChild("NumberRender"), style);
                root.AddComponent<PopUp>();
            }};
}

} // namespace

Template KillPopUpTemplate()
{
    return PopUpTemplate<ScoreDeadEnemy>(
        "ScoreDeadEnemy", {.pitch = 0.26f, .color = Palette::PaleFoil, .sorting = {SortingLayer::PopUps, 1}});
}

// Small and faint, since hundreds swarm round the ship just when the player has to see it.
Template CoinPopUpTemplate()
{
    return PopUpTemplate<ScoreItemNum>(
        "ScoreItemNum",
        {.pitch = 0.15f, .color = Palette::Bone.WithAlpha(0.75f), .sorting = {SortingLayer::PopUps, 0}});
}

} // namespace lf
