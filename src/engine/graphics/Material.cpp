/*
 * Maps the names `_Progress` and `_TimeOffset` to their fields; any other name is logged and
 * changes nothing.
 */
#include "engine/graphics/Material.h"

#include "engine/base/Log.h"

namespace lf {

void Material::SetFloat(std::string_view property, float value)
{
    if (property == "_Progress")
        progress = value;
    else if (property == "_TimeOffset")
        timeOffset = value;
    else
        Log::Error("materials have no property \"{}\"", property);
}

} // namespace lf
