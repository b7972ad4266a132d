#include "scenes/play/PopUpTemplates.h"

#include "scenes/common/Digits.h"
#include "scoring/ScoreDeadEnemy.h"
#include "scoring/ScoreItemNum.h"

namespace lf {
namespace {

// A pop-up belongs to the field, so that the banners and the HUD, drawn over the field, read above it.
// Its digits keep the places that the style's pitch gives them, where a recorded run expects them, and
// the number is scaled to be seen at `seenPitch`.
template <class PopUp>
Template PopUpTemplate(std::string name, DigitStyle style, float seenPitch)
{
    return {.name = std::move(name), .build = [style, seenPitch](GameObject& root) {
                GameObject& number = root.AddChild("NumberRender");
                AddNumberRender(number, style);
                number.transform.SetLocalScale(seenPitch / style.pitch);
                root.AddComponent<PopUp>();
            }};
}

} // namespace

// Outlined, so that a number reads over bullets, souls and the glow of a soul collect alike.
Template KillPopUpTemplate()
{
    return PopUpTemplate<ScoreDeadEnemy>(
        "ScoreDeadEnemy",
        {.pitch = 0.26f, .color = Palette::PaleFoil, .sorting = {SortingLayer::PopUps, 1}, .outlined = true},
        0.17f);
}

// Small, since hundreds swarm round the ship just when the player has to see it; each fades as it
// flies, so that they trail off instead of piling up.
Template CoinPopUpTemplate()
{
    return PopUpTemplate<ScoreItemNum>("ScoreItemNum",
                                       {.pitch = 0.15f,
                                        .color = Color::Hex(0xffdf7e),
                                        .sorting = {SortingLayer::PopUps, 0},
                                        .outlined = true},
                                       0.105f);
}

} // namespace lf
