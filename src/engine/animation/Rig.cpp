/*
 * Works out where each bone of a puppet ends up by carrying the parents' placements down to their
 * children. The bones keep their drawing order, so the constructor sorts a separate list of
 * indices by depth, and `Place` follows that list.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lf {
namespace {

Affine ToAffine(const BonePose& pose)
{
    const float cos = std::cos(pose.turn * kDegToRad);
    const float sin = std::sin(pose.turn * kDegToRad);
    return {.x = Vec3(cos, sin, 0) * pose.scale.x,
            .y = Vec3(-sin, cos, 0) * pose.scale.y,
            .origin = {pose.offset, 0}};
}

} // namespace

Rig::Rig(std::string name, std::vector<Bone> bones, std::vector<RigClip> clips)
    : m_name(std::move(name)), m_bones(std::move(bones)), m_clips(std::move(clips)),
      m_parentsFirst(m_bones.size())
{
    std::iota(m_parentsFirst.begin(), m_parentsFirst.end(), 0);
    std::ranges::sort(m_parentsFirst, {}, [this](std::size_t bone) {
        int depth = 0;
        for (auto parent = m_bones[bone].parent; parent; parent = m_bones[*parent].parent)
            ++depth;
        return depth;
    });
}

const RigClip* Rig::FindClip(std::string_view name) const
{
    const auto clip = std::ranges::find(m_clips, name, &RigClip::name);
    return clip == m_clips.end() ? nullptr : &*clip;
}

void Rig::Place(std::span<const BonePose> pose, std::span<Placement> placements) const
{
    for (const std::size_t index : m_parentsFirst) {
        const Bone& bone = m_bones[index];
        const Placement parent = bone.parent ? placements[*bone.parent] : Placement{};
        // Read from the right: the pose acts in the bone's own frame, then comes the rest frame,
        // then the parent. Alphas multiply down the chain, so 0.5 under 0.5 gives 0.25.
        placements[index] = {parent.frame * bone.rest * ToAffine(pose[index]),
                             parent.alpha * pose[index].alpha};
    }
}

} // namespace lf
