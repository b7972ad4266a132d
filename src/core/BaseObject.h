#pragma once

#include "core/Pausable.h"

namespace lf {

// A pausable component with a running flag, whose meaning is up to the subclass.
class BaseObject : public Pausable {
public:
    bool isStart = false;
};

} // namespace lf
