#pragma once

#include "engine/animation/RigClip.h"
#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

struct Picture;

// A jointed cut-out puppet: its bones and the clips that move them. See docs/art.md.
class Rig {
public:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Affine rest;                      // relative to the parent
        const Picture* picture = nullptr; // none on a mere joint
        bool glows = false;
    };

    // Where a bone has ended up, relative to the whole puppet.
    struct Placement {
        Affine frame;
        float alpha = 1;
    };

    // `bones` go from back to front, and their parents form no circle.
    Rig(std::string name, std::vector<Bone> bones, std::vector<RigClip> clips);

    const std::string& Name() const { return m_name; }
    const std::vector<Bone>& Bones() const { return m_bones; }
    const RigClip* FindClip(std::string_view name) const;

    // Both lists have one entry for each bone.
    void Place(std::span<const BonePose> pose, std::span<Placement> placements) const;

private:
    std::string m_name;
    std::vector<Bone> m_bones;
    std::vector<RigClip> m_clips;
    std::vector<std::size_t> m_parentsFirst;
};

// The rig of that name ("heroes/girl"), loaded at first use and kept for good. For a missing one it
// logs an error that names the file and returns null.
const Rig* FindRig(std::string_view name);

} // namespace lf
