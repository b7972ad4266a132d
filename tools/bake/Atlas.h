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

// Replaces the atlas in `folder`. Its `atlas.json` lists the `pages` {file, size, closeUp} and, by name,
// the `pictures` {page, texels, bounds, closeUps}: texels from the page's top left, bounds in world units
// from the pivot, and the same for each finer rendering, from the coarsest. A page of `closeUp` holds
// only finer renderings.
void WriteAtlas(const std::string& bundle, const Path& folder);

} // namespace lf::bake
