#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Lets its object survive scene loads, if it is the first in the process to carry one.
class DontDestroy final : public Component {
public:
    // As in a new process.
    static void Reset() { created = false; }

private:
    void Awake() override
    {
        if (!std::exchange(created, true))
            gameObject.Persist();
    }

    static inline bool created = false;
};

} // namespace lf
