#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include <span>

namespace lf {
class Engine;
class GameObject;
} // namespace lf

namespace lf::playtest {

// The most that a run has seen at once.
struct Peaks {
    int enemyBullets = 0;
    int coins = 0;
    int drawCalls = 0;
    // Of the atlas pages that one scene held on the display at once.
    std::int64_t textureBytes = 0;
};

// The objects active at the end of a frame, in creation order. The world keeps them apart from the
// many that a play scene parks in pools, and a run gathers them once a frame for all instruments.
using ActiveObjects = std::span<const GameObject* const>;

// Something attached to a run that sets it up, plays it or watches it.
class Instrument {
public:
    virtual ~Instrument() = default;

    // The scenes are registered, but nothing is loaded yet.
    virtual void BeforeFirstScene(Engine&) {}
    // The first scene is loaded. Frames stepped here are not counted.
    virtual void BeforeFirstFrame(Engine&) {}
    // Input posted here is read in that frame.
    virtual void BeforeFrame(Engine&, int /*frame*/) {}
    // Whatever is added to `state` goes into the trace and the digest.
    virtual void AfterFrame(Engine&, ActiveObjects, nlohmann::ordered_json& /*state*/, Peaks&) {}
};

} // namespace lf::playtest
