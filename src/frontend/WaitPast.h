#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace lf {

// The screens' timetables move on in the first frame that is strictly more than `seconds` later.
inline Wait WaitPast(float seconds)
{
    return Seconds(seconds + static_cast<float>(2 * Time::kTolerance));
}

} // namespace lf
