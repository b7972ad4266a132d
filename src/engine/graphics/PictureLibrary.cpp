#include "engine/graphics/Picture.h"

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <deque>
#include <fstream>
#include <map>
#include <set>

namespace lf {
namespace {

using Json = nlohmann::json;

Rect ReadRect(const Json& source, Vec2 unit = {1, 1})
{
    const std::array<float, 4> sides = source;
    return {sides[0] / unit.x, sides[1] / unit.y, sides[2] / unit.x, sides[3] / unit.y};
}

std::string_view FolderOf(std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    return slash == name.npos ? "" : name.substr(0, slash);
}

// Reads the manifests of the baked atlases as they are needed. Their pixels are left to a display.
class PictureLibrary {
public:
    const Picture* Find(std::string_view name)
    {
        if (const auto known = m_pictures.find(name); known != m_pictures.end())
            return &known->second;

        // The name of a sheet's piece lies one level below the sheet's folder.
        Open(FolderOf(name));
        Open(FolderOf(FolderOf(name)));
        if (const auto known = m_pictures.find(name); known != m_pictures.end())
            return &known->second;

        Log::Error("missing picture \"{0}\": there is no art/{0}.svg, and no such piece in art/{1}.svg", name,
                   FolderOf(name));
        return nullptr;
    }

private:
    void Open(std::string_view folder)
    {
        if (!m_openedFolders.emplace(folder).second)
            return;
        const std::string directory = AssetPath(fmt::format("art/{}/", folder));
        const std::string path = directory + "atlas.json";
        try {
            if (std::ifstream file(path); file)
                Read(Json::parse(file), directory);
        } catch (const std::exception& error) {
            Log::Error("cannot read {}: {}", path, error.what());
        }
    }

    void Read(const Json& atlas, const std::string& directory)
    {
        const std::size_t firstPage = m_pages.size();
        for (const Json& page : atlas.at("pages")) {
            m_pages.push_back({.width = page.at("size").at(0),
                               .height = page.at("size").at(1),
                               .path = directory + page.at("file").get<std::string>(),
                               .isCloseUp = page.value("closeUp", false)});
        }
        const auto read = [&](const std::string& name, const Json& picture) -> Picture {
            const Texture& page = m_pages.at(firstPage + picture.at("page").get<std::size_t>());
            return {.name = name,
                    .texture = &page,
                    .region = ReadRect(picture.at("texels"), {page.width, page.height}),
                    .bounds = ReadRect(picture.at("bounds"))};
        };
        for (const auto& [name, picture] : atlas.at("pictures").items()) {
            Picture& coarse = m_pictures[name] = read(name, picture);
            const Picture** closer = &coarse.closer;
            for (const Json& closeUp : picture.value("closeUps", Json::array())) {
                *closer = &m_closeUps.emplace_back(read(name, closeUp));
                closer = &m_closeUps.back().closer;
            }
        }
    }

    std::set<std::string> m_openedFolders;
    std::deque<Texture> m_pages;
    std::map<std::string, Picture, std::less<>> m_pictures;
    std::deque<Picture> m_closeUps; // the finer renderings of `m_pictures`
};

} // namespace

const Picture& Picture::RenderingFor(float pixelsPerUnit) const
{
    // A rendering gives way to the next finer one as soon as its texels would each cover more than
    // 1.25 pixels: a softer edge shows, while a finer rendering drawn down to half a pixel a texel does
    // not. The densities that a drawing names are set so that the finer one is then at least that.
    constexpr float kMostPixelsPerTexel = 1.25f;
    const Picture* rendering = this;
    while (rendering->closer && pixelsPerUnit > kMostPixelsPerTexel * rendering->Density())
        rendering = rendering->closer;
    return *rendering;
}

const Picture* FindPicture(std::string_view name)
{
    static PictureLibrary library;
    return library.Find(name);
}

} // namespace lf
