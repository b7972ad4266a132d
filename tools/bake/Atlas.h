#pragma once

#include "Files.h"
#include "Rasteriser.h"

#include <string>
#include <vector>

namespace lf::bake {

// The cutouts of one drawing, as they wait on disk for their folder to be packed.
std::string SaveCutouts(const std::vector<Cutout>& cutouts);

// Packs saved cutouts into the pages and the manifest of an atlas, bundled as one string.
std::string PackAtlas(const std::vector<std::string>& savedCutouts);

// Replaces the atlas in `folder`. Its `atlas.json` lists the `pages` {file, size} and, by name, the
// `pictures` {page, texels, bounds}: texels from the page's top left, bounds in world units from the pivot.
void WriteAtlas(const std::string& bundle, const Path& folder);

} // namespace lf::bake
