/*
 * Translates a rig from JSON in sheet terms into JSON in engine terms, checking it on the way. The
 * compiler's constructor first gives every bone an index and a rest pose relative to the whole
 * puppet; only then are bones and clips restated, since both look bones up by name and a bone may
 * name a parent listed after it. Faults are thrown as exceptions, and each level they pass through
 * puts its place in front of the message.
 */
#include "RigCompiler.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace lf::bake {
namespace {

using Json = nlohmann::json;
using Pair = std::array<double, 2>;

// `rest` is in the rig's own units and serves as the centre of a wave that names none; it is
// multiplied by `toEngine` like any written value.
struct ChannelKind {
    double rest;
    double toEngine; // a factor
};

// The factors for y and turn are negative because y points down in the sheet and up in the engine,
// which also reverses the sense of a turn.
const std::map<std::string, ChannelKind> kChannels = {
    {"x", {0, 1 / kSvgUnitsPerWorldUnit}},
    {"y", {0, -1 / kSvgUnitsPerWorldUnit}},
    {"turn", {0, -1}},
    {"scale", {1, 1}},
    {"scale_x", {1, 1}},
    {"scale_y", {1, 1}},
    {"alpha", {1, 1}},
};

void Require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

void RequireOneOf(const std::string& word, std::initializer_list<std::string_view> known)
{
    Require(std::ranges::count(known, word) > 0, "\"" + word + "\" means nothing here");
}

void RequireKnownFields(const Json& object, std::initializer_list<std::string_view> known)
{
    for (const auto& [field, value] : object.items())
        RequireOneOf(field, known);
}

// Runs `work`, adding to its complaints where in the rig they belong.
auto Within(const std::string& place, auto work)
{
    // Nested calls build a path, outermost first, such as "clip walk: arm turn: the keys must be
    // in order of time". Whatever the type of the exception, it leaves as a runtime_error.
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

class Compiler {
public:
    // Keeps references to all three arguments, so they must outlive the compiler. A bone's index
    // is its position in the list, and m_restPoses runs in the same order; a repeated name is
    // refused before it could put the two out of step.
    Compiler(const Json& bones, const Drawing& sheet, const std::string& name)
        : m_bones(bones), m_sheet(sheet), m_name(name)
    {
        for (const Json& bone : bones) {
            const std::string boneName = bone.at("name");
            Require(m_indices.emplace(boneName, m_indices.size()).second, "two bones are named " + boneName);
            m_restPoses.push_back(Within("bone " + boneName, [&] { return RestPose(bone); }));
        }
    }

    Json Bone(const Json& source) const
    {
        RequireKnownFields(source, {"name", "parent", "piece", "at", "turn", "scale", "mirror", "blend"});
        const std::string blend = source.value("blend", "normal");
        RequireOneOf(blend, {"normal", "add"});
        RequireRoot(source);

        Json bone = {{"name", source.at("name")}, {"glows", blend == "add"}};
        if (source.contains("piece"))
            bone["picture"] = m_name + "/" + source.at("piece").get<std::string>();
        glm::dmat3 rest = m_restPoses[IndexOf(source.at("name"))];
        if (source.contains("parent")) {
            const std::size_t parent = IndexOf(source.at("parent"));
            bone["parent"] = parent;
            // Solves parent * relative = rest. With no turn or scale, a parent at (1, 2) and a
            // child at (1.5, 2) give the child (0.5, 0). The inverse exists because RestPose
            // refuses a scale of 0.
            rest = glm::inverse(m_restPoses[parent]) * rest;
        }
        // Two axes and then the position, column by column; the bottom row is 0, 0, 1 for every
        // pose and is left out.
        bone["rest"] = {rest[0].x, rest[0].y, rest[1].x, rest[1].y, rest[2].x, rest[2].y};
        return bone;
    }

    Json Clip(const Json& source) const
    {
        RequireKnownFields(source, {"length", "bones", "events"});
        const double length = source.at("length");
        Require(length > 0, "the length must be above 0");

        Json channels = Json::array();
        const Json entries = source.value("bones", Json::object());
        for (const auto& [boneNames, entry] : entries.items()) {
            std::istringstream names(boneNames);
            // One entry may name several bones with spaces between them, and each gets its own
            // copy of the channels.
            for (std::string bone; names >> bone;) {
                for (const auto& item : entry.items()) {
                    channels.push_back(Within(bone + " " + item.key(),
                                              [&] { return Channel(bone, item.key(), item.value()); }));
                }
            }
        }

        auto events = source.value("events", std::vector<std::pair<double, std::string>>());
        std::ranges::stable_sort(events, {}, [](const auto& event) { return event.first; });
        for (const auto& [time, event] : events)
            Require(time >= 0 && time <= length, "the event " + event + " lies outside the clip");
        return {{"length", length}, {"channels", channels}, {"events", events}};
    }

private:
    std::size_t IndexOf(const std::string& bone) const
    {
        Require(m_indices.contains(bone), "there is no bone named " + bone);
        return m_indices.at(bone);
    }

    // Without a circle, a chain has fewer links than there are bones. Among 3 bones it has at most
    // 2, so a walk that comes to a fourth link is going round. A parent that does not exist is
    // refused here too, by IndexOf.
    void RequireRoot(const Json& bone) const
    {
        std::size_t depth = 0;
        for (const Json* at = &bone; at->contains("parent"); at = &m_bones[IndexOf(at->at("parent"))])
            Require(depth++ < m_bones.size(), "its parents form a circle");
    }

    // Relative to the whole puppet.
    glm::dmat3 RestPose(const Json& bone) const
    {
        glm::dvec2 pivot(0);
        if (bone.contains("piece")) {
            const std::string piece = bone.at("piece");
            Require(m_sheet.Pieces().contains(piece), "the sheet has no piece named " + piece);
            pivot = m_sheet.Pieces().at(piece);
        }
        // A written `at` replaces the piece's pivot; with neither, the bone sits at the origin.
        // Both are in SVG units of the whole sheet, whatever the parent.
        const Pair at = bone.value("at", Pair{pivot.x, pivot.y});
        const Json size = bone.value("scale", Json(1));
        const Pair scale = size.is_number() ? Pair{size, size} : size.get<Pair>();
        Require(scale[0] != 0 && scale[1] != 0, "a scale at rest cannot be 0");
        const double turn = -glm::radians(bone.value("turn", 0.0));

        const glm::dmat3 pose(glm::dvec3(std::cos(turn), std::sin(turn), 0) * scale[0],
                              glm::dvec3(-std::sin(turn), std::cos(turn), 0) * scale[1],
                              glm::dvec3(at[0] / kSvgUnitsPerWorldUnit, -at[1] / kSvgUnitsPerWorldUnit, 1));
        // Multiplied from the left, this negates x for the position as well as the axes, so a bone
        // at x = 10 lands at -10, turned over.
        return bone.value("mirror", false) ? glm::dmat3(-1, 0, 0, 0, 1, 0, 0, 0, 1) * pose : pose;
    }

    Json Channel(const std::string& bone, const std::string& property, const Json& source) const
    {
        Require(kChannels.contains(property), "there is no such channel");
        const auto [rest, toEngine] = kChannels.at(property);
        Json channel = {{"bone", IndexOf(bone)}, {"property", property}};

        if (source.is_object()) {
            RequireKnownFields(source, {"wave", "centre", "cycles", "phase"});
            channel["wave"] = {{"amplitude", source.at("wave").get<double>() * toEngine},
                               {"centre", source.value("centre", rest) * toEngine},
                               {"cycles", source.value("cycles", 1.0)},
                               {"phase", source.value("phase", 0.0)}};
            return channel;
        }

        Require(source.is_array() && !source.empty(), "a channel is a wave or a list of keys");
        double previous = 0;
        for (const Json& key : source) {
            const double time = key.at(0);
            // `previous` starts at 0, so a negative first time is refused as well. Equal times
            // pass: 0, 0.5, 0.5 is in order, while 0.5, 0.2 is not.
            Require(time >= std::exchange(previous, time), "the keys must be in order of time");
            const std::string easing = key.size() > 2 ? key.at(2) : "ease";
            RequireOneOf(easing, {"ease", "linear", "hold"});
            channel["keys"].push_back({time, key.at(1).get<double>() * toEngine, easing});
        }
        return channel;
    }

    const Json& m_bones;
    const Drawing& m_sheet;
    const std::string& m_name;
    std::map<std::string, std::size_t> m_indices;
    std::vector<glm::dmat3> m_restPoses;
};

} // namespace

std::string CompileRig(const std::string& rigJson, const Drawing& sheet, const std::string& name)
{
    const Json source = Json::parse(rigJson);
    const Compiler compiler(source.at("bones"), sheet, name);

    // Both start out as empty containers, so that a rig without bones or clips still yields a list
    // and an object, not null.
    Json rig = {{"bones", Json::array()}, {"clips", Json::object()}};
    for (const Json& bone : source.at("bones"))
        rig["bones"].push_back(Within("bone " + bone.value("name", ""), [&] { return compiler.Bone(bone); }));
    for (const auto& clip : source.at("clips").items())
        rig["clips"][clip.key()] = Within("clip " + clip.key(), [&] { return compiler.Clip(clip.value()); });
    return rig.dump();
}

} // namespace lf::bake
