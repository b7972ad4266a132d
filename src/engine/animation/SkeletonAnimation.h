#pragma once

#include "engine/base/Event.h"
#include "engine/graphics/Renderer.h"

#include <optional>

namespace lf {

class Rig;
struct RigClip;

// Shows a puppet and plays its clips, one at a time, with a short cross-fade between them. The
// material's colour tints it. Disabled, it is neither seen nor does its time pass.
class SkeletonAnimation final : public Renderer {
public:
    enum class Repeat { Loop, Once };

    // With a `firstClip` it starts out looping that; otherwise it stands in its rest pose.
    explicit SkeletonAnimation(std::string_view rigName, std::string_view firstClip = {});
    // A null rig shows nothing.
    explicit SkeletonAnimation(const Rig* rig) : m_rig(rig) {}

    float timeScale = 1;
    float fadeSeconds = 0.12f;

    // With the clip's name, whenever it reaches its end: on every loop too. Handlers may change the clip.
    Event<std::string_view> completed;
    // With the name of each of the clip's events as it is passed. Handlers may change the clip.
    Event<std::string_view> eventReached;

    // From its beginning, dropping whatever was queued. A clip played once stays in its last pose.
    // An unknown name is an error and changes nothing.
    void Play(std::string_view clipName, Repeat repeat = Repeat::Loop);
    // Plays it `delay` seconds after the clip before it began or, with no delay, when that next reaches
    // its end. If there is none before it, the delay counts from now.
    void Queue(std::string_view clipName, Repeat repeat = Repeat::Loop, float delay = 0);

    // Empty before the first clip.
    std::string_view ClipName() const;

    void Draw(Painter& painter) const override;

private:
    struct Playback {
        const RigClip* clip = nullptr; // none stands for the rest pose
        Repeat repeat = Repeat::Loop;
        float time = 0; // within the clip
        std::size_t nextCue = 0;
        bool isFinished = false;
    };
    struct Queued {
        const RigClip* clip;
        Repeat repeat;
        float delay;
    };

    void Update() override;

    const RigClip* FindClip(std::string_view clipName) const;
    void Begin(const RigClip* clip, Repeat repeat);
    // Returns whether the clip is at its end, or has come round, and is still the current one.
    bool Advance(float seconds);

    const Rig* m_rig;
    Playback m_current;
    std::optional<Playback> m_fadingOut;
    float m_age = 0;           // of the current clip
    unsigned m_clipsBegun = 0; // tells when a handler has changed the clip
    std::vector<Queued> m_queue;
};

} // namespace lf
