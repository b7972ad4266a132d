/*
 * Turns cutouts into an atlas in steps that hand over plain strings of bytes. `SaveCutouts` stores
 * a drawing's cutouts as CBOR with QOI bitmaps; `PackAtlas` decodes any number of such strings,
 * pastes the bitmaps onto pages and bundles the encoded pages with a manifest; `WriteAtlas`
 * spreads that bundle over a folder. Because the bundle is a single string, a caller can keep it
 * in a cache and write it out later.
 */
#include "Atlas.h"

#include "Packer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace lf::bake {
namespace {

using Json = nlohmann::json;

std::string ToBytes(const Json& json)
{
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

// The view points into `binary` and lasts only as long as that value. A value that is not binary
// makes `get_binary` throw.
std::string_view BytesOf(const Json& binary)
{
    return {reinterpret_cast<const char*>(binary.get_binary().data()), binary.get_binary().size()};
}

std::vector<Cutout> LoadCutouts(const std::vector<std::string>& savedCutouts)
{
    std::vector<Cutout> cutouts;
    for (const std::string& saved : savedCutouts) {
        for (const Json& cutout : Json::from_cbor(saved)) {
            const std::array<double, 4> box = cutout.at("box");
            // The fields follow the order of `Cutout`, as in `SaveCutouts`. An entry without
            // `closeUp` counts as the drawing's own rendering, -1.
            cutouts.push_back({cutout.at("name"),
                               {{box[0], box[1]}, {box[2], box[3]}},
                               Bitmap::Decode(BytesOf(cutout.at("bitmap"))),
                               cutout.value("closeUp", -1)});
        }
    }
    return cutouts;
}

Json Describe(const Cutout& cutout, std::size_t page, glm::ivec2 corner)
{
    // The border is packed too, but the texels to show lie inside it.
    const Area texels =
        Area{corner.x, corner.y, cutout.bitmap.Width(), cutout.bitmap.Height()}.Grown(-Cutout::kBorder);
    const glm::dvec2 topLeft = cutout.box.corner / kSvgUnitsPerWorldUnit;
    const glm::dvec2 size = cutout.box.size / kSvgUnitsPerWorldUnit;
    // SVG's y runs down and the world's runs up, so the lower edge becomes the start. A box from y
    // -6 with height 10 ends at 4 below the pivot, which gives -(-6) - 10 = -4, or -0.04 in world
    // units.
    return {{"page", page},
            {"texels", {texels.x, texels.y, texels.width, texels.height}},
            {"bounds", {topLeft.x, -topLeft.y - size.y, size.x, size.y}}};
}

} // namespace

std::string SaveCutouts(const std::vector<Cutout>& cutouts)
{
    Json saved = Json::array();
    for (const auto& [name, box, bitmap, closeUp] : cutouts) {
        saved.push_back({{"name", name},
                         {"box", {box.corner.x, box.corner.y, box.size.x, box.size.y}},
                         {"bitmap", Json::binary(bitmap.EncodeQoi())},
                         {"closeUp", closeUp}});
    }
    return ToBytes(saved);
}

std::string PackAtlas(const std::vector<std::string>& savedCutouts)
{
    const std::vector<Cutout> cutouts = LoadCutouts(savedCutouts);
    // One more than the highest `closeUp`, so it stays 0 when there are no finer renderings and
    // the loop below runs once, for -1.
    int closeUps = 0;
    for (const Cutout& cutout : cutouts)
        closeUps = std::max(closeUps, cutout.closeUp + 1);

    // Each rendering has pages of its own, so that a display need hold the finer ones only while it
    // shows them. A picture lists its finer renderings from the coarsest.
    Json files, pages, pictures;
    for (int closeUp = -1; closeUp < closeUps; ++closeUp) {
        // The planner numbers the sizes it is given, and `chosen` leads from that number back to
        // the cutout.
        std::vector<std::size_t> chosen;
        std::vector<glm::ivec2> sizes;
        for (std::size_t i = 0; i < cutouts.size(); ++i) {
            if (cutouts[i].closeUp == closeUp) {
                chosen.push_back(i);
                sizes.emplace_back(cutouts[i].bitmap.Width(), cutouts[i].bitmap.Height());
            }
        }
        for (const PagePlan& plan : PlanPages(sizes)) {
            Bitmap page(plan.size.x, plan.size.y);
            for (const auto& [index, corner] : plan.places) {
                const Cutout& cutout = cutouts[chosen[index]];
                page.Paste(cutout.bitmap, corner.x, corner.y);
                // The page is appended only after this loop, so `pages.size()` is still its own
                // index. It counts across all renderings.
                const Json described = Describe(cutout, pages.size(), corner);
                // The pass for -1 comes first and fills in the picture's own fields; later passes
                // add to the `closeUps` list beside them.
                if (closeUp < 0)
                    pictures[cutout.name].update(described);
                else
                    pictures[cutout.name]["closeUps"].push_back(described);
            }
            const std::string file = "page" + std::to_string(pages.size()) + ".qoi";
            files[file] = Json::binary(page.EncodeQoi());
            pages.push_back({{"file", file}, {"size", {plan.size.x, plan.size.y}}});
            if (closeUp >= 0)
                pages.back()["closeUp"] = true;
        }
    }
    return ToBytes({{"files", std::move(files)}, {"manifest", {{"pages", pages}, {"pictures", pictures}}}});
}

void WriteAtlas(const std::string& bundle, const Path& folder)
{
    create_directories(folder);
    // A former atlas may have had more pages than this one, and they would otherwise stay behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".qoi")
            remove(entry.path());
    }

    const Json atlas = Json::from_cbor(bundle);
    for (const auto& [file, bytes] : atlas.at("files").items())
        WriteFile(folder / file, BytesOf(bytes));
    // Written last, so that the pages it names are already there when it appears.
    WriteFile(folder / "atlas.json", atlas.at("manifest").dump());
}

} // namespace lf::bake
