#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace lf {

// How far a bone is from its rest pose, in its own frame.
struct BonePose {
    Vec2 offset;
    float turn = 0; // degrees, counter-clockwise
    Vec2 scale{1, 1};
    float alpha = 1;
};

// Turns the short way round.
BonePose Lerp(const BonePose& from, const BonePose& to, float t);

// One named movement of a rig.
struct RigClip {
    enum class Property { X, Y, Turn, Scale, ScaleX, ScaleY, Alpha };
    enum class Easing { Smooth, Linear, Hold };

    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Smooth; // of the stretch that this key starts
    };
    using Keys = std::vector<Key>; // at least one, in order of time

    struct Wave {
        float amplitude = 0, centre = 0, cycles = 1, phase = 0;
    };

    // Channels that share a bone and a property add up, or for factors multiply.
    struct Channel {
        std::size_t bone = 0;
        Property property = Property::X;
        std::variant<Keys, Wave> curve;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 1; // seconds
    std::vector<Channel> channels;
    std::vector<Cue> cues; // in order of time

    // Moves `pose`, which has one entry for each bone, as this clip does at `time`.
    void Apply(float time, std::span<BonePose> pose) const;
};

} // namespace lf
