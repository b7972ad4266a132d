#pragma once

#include "engine/scene/World.h"

namespace lf {

// For builders, while `Find` still sees nothing: the oldest object of that name, active or not.
inline Ref<GameObject> FindBuilt(std::string_view name)
{
    for (const auto& object : World::Current().Objects()) {
        if (object->name == name)
            return *object;
    }
    return nullptr;
}

// Its `T`. The object must have been built.
template <class T>
Ref<T> FindBuilt(std::string_view name)
{
    return FindBuilt(name)->GetComponent<T>();
}

} // namespace lf
