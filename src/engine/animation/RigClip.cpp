/*
 * Evaluates a clip at a given time by sampling each channel's curve and moving one bone by the
 * result. Values go on top of what the pose already holds, so the caller starts from a rest pose.
 */
#include "engine/animation/RigClip.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

float Sample(const RigClip::Keys& keys, float time)
{
    // Of keys that share a time the last one wins, so `next` is strictly later than `key` and the
    // division below never meets zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigClip::Key::time);
    if (next == keys.begin())
        return next->value;
    const RigClip::Key& key = *(next - 1);
    if (next == keys.end() || key.easing == RigClip::Easing::Hold)
        return key.value;
    const float t = (time - key.time) / (next->time - key.time);
    // Smooth turns a `t` of 0.25 into 0.0625 * 2.5 = 0.15625.
    return Lerp(key.value, next->value, key.easing == RigClip::Easing::Linear ? t : t * t * (3 - 2 * t));
}

float Sample(const RigClip::Wave& wave, float progress)
{
    return wave.centre + wave.amplitude * std::sin(2 * kPi * (wave.cycles * progress + wave.phase));
}

void Move(BonePose& bone, RigClip::Property property, float value)
{
    using enum RigClip::Property;
    switch (property) {
    case X:
        bone.offset.x += value;
        break;
    case Y:
        bone.offset.y += value;
        break;
    case Turn:
        bone.turn += value;
        break;
    case Scale:
        bone.scale *= value;
        break;
    case ScaleX:
        bone.scale.x *= value;
        break;
    case ScaleY:
        bone.scale.y *= value;
        break;
    case Alpha:
        bone.alpha *= value;
        break;
    }
}

} // namespace

BonePose Lerp(const BonePose& from, const BonePose& to, float t)
{
    // From 350 to 10 degrees the remainder of -340 is 20, so halfway gives 360 and not 180.
    return {.offset = Lerp(from.offset, to.offset, t),
            .turn = from.turn + std::remainder(to.turn - from.turn, 360.0f) * t,
            .scale = Lerp(from.scale, to.scale, t),
            .alpha = Lerp(from.alpha, to.alpha, t)};
}

void RigClip::Apply(float time, std::span<BonePose> pose) const
{
    for (const auto& [bone, property, curve] : channels) {
        const Keys* keys = std::get_if<Keys>(&curve);
        // A wave counts its cycles over the clip's length, so a whole number of them joins up at
        // the loop.
        Move(pose[bone], property, keys ? Sample(*keys, time) : Sample(std::get<Wave>(curve), time / length));
    }
}

} // namespace lf
