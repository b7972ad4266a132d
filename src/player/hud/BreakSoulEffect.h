#pragma once

#include "core/Pausable.h"

namespace lf {

class Util;

// One of the sparks that rush from the screen's sides into the ship when a second collect starts.
// Activate it first; it deactivates itself on arrival.
class BreakSoulEffect final : public Pausable {
public:
    // A spark that is still flying starts afresh.
    void StartEffect(bool isCoopHero);

private:
    Routine Fly(Vec2 from, float speed, bool isCoopHero);

    Ref<Util> util;
};

} // namespace lf
