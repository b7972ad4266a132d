#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// Two volleys that pass on either side of the hero, and five swords straight at them as an opening.
class Pattern2WayTarget final : public PatternBase {
private:
    void FireDueVolleys() override;

    int bulletCount = 0;
};

} // namespace lf
