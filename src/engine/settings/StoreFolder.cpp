/*
 * Settles which folder holds the player's files: the given one without its trailing slash, or a
 * temporary one if the path is empty.
 */
#include "engine/settings/StoreFolder.h"

#include "engine/base/Log.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <memory>

namespace lf {

StoreFolder::StoreFolder(std::string path) : m_path(std::move(path))
{
    if (m_path.empty())
        m_path = m_throwAway.emplace().Path();
    else if (m_path.ends_with('/'))
        m_path.pop_back();
}

std::string StoreFolder::UserDefault()
{
    // SDL leaves the string to the caller, so SDL_free releases it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "lanternfall"), SDL_free);
    if (path)
        return path.get();
    Log::Warning("settings and scores will not be kept: {}", SDL_GetError());
    return {};
}

} // namespace lf
