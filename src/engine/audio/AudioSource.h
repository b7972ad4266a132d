#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace lf {

struct AudioClip;
class Voice;

// Plays one clip. Whether it is playing follows from the game clock and the clip's length, so the game
// runs the same with or without a sound device. Deactivating or disabling it stops it.
class AudioSource final : public Component {
public:
    // `clipName` is "effects/NAME", or "music/NAME" for one that is streamed. A missing clip is a logged
    // error, and the source then never plays.
    explicit AudioSource(std::string_view clipName, float volume = 1);
    ~AudioSource() override;

    // Set it before playing.
    bool loop = false;
    // Plays whenever it becomes active.
    bool playOnEnable = false;

    // Resumes a paused source; otherwise starts from the beginning, even if it is playing.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    // Clamped to the range from 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    // A factor on speed and frequency alike.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);

    const std::string& ClipName() const;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // Seconds of the clip played since the start, over all loops.
    double Position() const;
    void MarkPosition(double position);

    const AudioClip& m_clip;
    std::unique_ptr<Voice> m_voice; // only while there is a device
    State m_state = State::Stopped;
    double m_markedPosition = 0;
    double m_markedTime = 0;
    float m_volume = 1;
    float m_pitch = 1;
};

} // namespace lf
