#include "Atlas.h"

#include "Packer.h"

#include <nlohmann/json.hpp>

namespace lf::bake {
namespace {

using Json = nlohmann::json;

std::string ToBytes(const Json& json)
{
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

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
            cutouts.push_back({cutout.at("name"),
                               {{box[0], box[1]}, {box[2], box[3]}},
                               Bitmap::Decode(BytesOf(cutout.at("bitmap")))});
        }
    }
    return cutouts;
}

Json Describe(const Cutout& cutout, std::size_t page, glm::ivec2 corner)
{
    const Area texels =
        Area{corner.x, corner.y, cutout.bitmap.Width(), cutout.bitmap.Height()}.Grown(-Cutout::kBorder);
    const glm::dvec2 topLeft = cutout.box.corner / kSvgUnitsPerWorldUnit;
    const glm::dvec2 size = cutout.box.size / kSvgUnitsPerWorldUnit;
    return {{"page", page},
            {"texels", {texels.x, texels.y, texels.width, texels.height}},
            {"bounds", {topLeft.x, -topLeft.y - size.y, size.x, size.y}}};
}

} // namespace

std::string SaveCutouts(const std::vector<Cutout>& cutouts)
{
    Json saved = Json::array();
    for (const auto& [name, box, bitmap] : cutouts) {
        saved.push_back({{"name", name},
                         {"box", {box.corner.x, box.corner.y, box.size.x, box.size.y}},
                         {"bitmap", Json::binary(bitmap.EncodeQoi())}});
    }
    return ToBytes(saved);
}

std::string PackAtlas(const std::vector<std::string>& savedCutouts)
{
    const std::vector<Cutout> cutouts = LoadCutouts(savedCutouts);
    std::vector<glm::ivec2> sizes;
    for (const Cutout& cutout : cutouts)
        sizes.emplace_back(cutout.bitmap.Width(), cutout.bitmap.Height());

    Json files, pages, pictures;
    for (const PagePlan& plan : PlanPages(sizes)) {
        Bitmap page(plan.size.x, plan.size.y);
        for (const auto& [index, corner] : plan.places) {
            page.Paste(cutouts[index].bitmap, corner.x, corner.y);
            pictures[cutouts[index].name] = Describe(cutouts[index], pages.size(), corner);
        }
        const std::string file = "page" + std::to_string(pages.size()) + ".qoi";
        files[file] = Json::binary(page.EncodeQoi());
        pages.push_back({{"file", file}, {"size", {plan.size.x, plan.size.y}}});
    }
    return ToBytes({{"files", std::move(files)}, {"manifest", {{"pages", pages}, {"pictures", pictures}}}});
}

void WriteAtlas(const std::string& bundle, const Path& folder)
{
    create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".qoi")
            remove(entry.path());
    }

    const Json atlas = Json::from_cbor(bundle);
    for (const auto& [file, bytes] : atlas.at("files").items())
        WriteFile(folder / file, BytesOf(bytes));
    WriteFile(folder / "atlas.json", atlas.at("manifest").dump());
}

} // namespace lf::bake
