#pragma once

#include "scenes/Stagecraft.h"

namespace lf {

class Sprite_;

// A new child that shows `picture` cropped to whatever width its `Sprite_` is given. At full width it
// reaches from `leftMiddle` to the right, as large as the picture was drawn.
Sprite_& AddHudBar(GameObject& parent, std::string name, std::string_view picture, Vec2 leftMiddle,
                   Sorting sorting);

} // namespace lf
