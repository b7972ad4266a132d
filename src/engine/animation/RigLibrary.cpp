/*
 * Loads rigs from JSON files and keeps them by name. `FindRig` looks among the loaded ones first,
 * and otherwise has `ReadRig` build the bones and clips through the smaller readers. A missing
 * entry, a wrong type or an unknown word throws in those readers, and `FindRig` alone catches it,
 * so a rig is either whole or absent.
 */
#include "engine/animation/Rig.h"

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/graphics/Picture.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <map>

namespace lf {
namespace {

using Json = nlohmann::json;

RigClip::Channel ReadChannel(const Json& source)
{
    using enum RigClip::Property;
    using enum RigClip::Easing;
    static const std::map<std::string, RigClip::Property> properties = {
        {"x", X},        {"y", Y}, {"turn", Turn}, {"scale", Scale}, {"scale_x", ScaleX}, {"scale_y", ScaleY},
        {"alpha", Alpha}};
    static const std::map<std::string, RigClip::Easing> easings = {
        {"ease", Smooth}, {"linear", Linear}, {"hold", Hold}};

    RigClip::Channel channel{.bone = source.at("bone"), .property = properties.at(source.at("property"))};
    if (source.contains("wave")) {
        const Json& wave = source.at("wave");
        channel.curve =
            RigClip::Wave{wave.at("amplitude"), wave.at("centre"), wave.at("cycles"), wave.at("phase")};
    } else {
        // A new channel's curve holds the variant's first alternative, an empty `Keys`, so it can
        // be filled in place. Each key is an array of time, value and easing word.
        for (const Json& key : source.at("keys"))
            std::get<RigClip::Keys>(channel.curve).push_back({key.at(0), key.at(1), easings.at(key.at(2))});
    }
    return channel;
}

RigClip ReadClip(const std::string& name, const Json& source)
{
    RigClip clip{.name = name, .length = source.at("length")};
    for (const Json& channel : source.at("channels"))
        clip.channels.push_back(ReadChannel(channel));
    for (const Json& event : source.at("events"))
        clip.cues.push_back({event.at(0), event.at(1)});
    return clip;
}

Rig::Bone ReadBone(const Json& source)
{
    // Two numbers each for the x axis, the y axis and the origin, so 1, 0, 0, 1, 5, 3 is an
    // unturned bone moved by (5, 3).
    const std::array<float, 6> rest = source.at("rest");
    Rig::Bone bone{
        .name = source.at("name"),
        .rest = {.x = {rest[0], rest[1], 0}, .y = {rest[2], rest[3], 0}, .origin = {rest[4], rest[5], 0}},
        .glows = source.at("glows")};
    if (source.contains("parent"))
        bone.parent = source.at("parent").get<std::size_t>();
    if (source.contains("picture"))
        bone.picture = FindPicture(source.at("picture").get<std::string>());
    return bone;
}

// The baker has checked the rig and restated it in the engine's terms.
Rig ReadRig(std::string_view name, const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("there is no such file");
    const Json source = Json::parse(file);

    std::vector<Rig::Bone> bones;
    for (const Json& bone : source.at("bones"))
        bones.push_back(ReadBone(bone));
    std::vector<RigClip> clips;
    for (const auto& [clipName, clip] : source.at("clips").items())
        clips.push_back(ReadClip(clipName, clip));
    return {std::string(name), std::move(bones), std::move(clips)};
}

} // namespace

const Rig* FindRig(std::string_view name)
{
    // The transparent comparison allows a lookup without building a string. A map's entries never
    // move, so the returned pointers stay good as other rigs are loaded.
    static std::map<std::string, Rig, std::less<>> rigs;
    if (const auto known = rigs.find(name); known != rigs.end())
        return &known->second;

    const std::string path = AssetPath(fmt::format("art/{}.rig.json", name));
    try {
        // The rig is read before anything is inserted, so a failure leaves no entry, and the next
        // request tries the file again.
        return &rigs.emplace(name, ReadRig(name, path)).first->second;
    } catch (const std::exception& error) {
        Log::Error("cannot load the rig {}: {}", path, error.what());
        return nullptr;
    }
}

} // namespace lf
