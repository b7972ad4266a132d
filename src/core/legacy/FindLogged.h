#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace lf {

// For the older development aids, which run in scenes that may lack what they look for: the `T` of the
// active object `name`, or absent with a warning that says who looked.
template <class T>
Ref<T> FindLogged(std::string_view seeker, std::string_view name)
{
    const Ref<T> found = Find<T>(name);
    if (!found)
        Log::Warning("the {} finds no \"{}\"", seeker, name);
    return found;
}

} // namespace lf
