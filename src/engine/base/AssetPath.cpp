/*
 * Picks the asset folder on the first request and joins later paths to that same choice.
 */
#include "engine/base/AssetPath.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <memory>

namespace lf {
namespace {

std::filesystem::path FindAssetFolder()
{
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programFolder = base ? base.get() : ".";
    const auto installed = programFolder / "../share/lanternfall";
    const auto built = programFolder / "assets";
    // The build tree wins if both exist, and is also the answer if neither does. Normalising turns
    // "/usr/bin/../share" into "/usr/share".
    return !exists(built) && exists(installed) ? installed.lexically_normal() : built;
}

} // namespace

std::string AssetPath(std::string_view relativePath)
{
    static const std::filesystem::path folder = FindAssetFolder();
    return folder / relativePath;
}

} // namespace lf
