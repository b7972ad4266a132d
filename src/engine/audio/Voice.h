#pragma once

#include "engine/audio/SoundFile.h"
#include "engine/scene/LiveSet.h"

#include <array>

namespace lf {

// The audible side of an `AudioSource`: one source of the mixer.
class Voice {
public:
    virtual ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    virtual void Restart(bool loop) = 0;
    virtual void Stop() { alSourceStop(m_source); }
    void Pause() { alSourcePause(m_source); }
    void Resume();
    void SetVolume(float volume) { alSourcef(m_source, AL_GAIN, volume); }
    void SetPitch(float pitch) { alSourcef(m_source, AL_PITCH, pitch); }

protected:
    Voice();
    ALint Query(ALenum property) const;

    ALuint m_source = 0;
};

// Plays a clip that is decoded whole into a buffer, which must outlive it.
class BufferVoice final : public Voice {
public:
    explicit BufferVoice(ALuint buffer) { alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer)); }

    void Restart(bool loop) override;
};

// Decodes its file a little ahead of what is heard.
class StreamVoice final : public Voice {
public:
    explicit StreamVoice(const std::string& path);
    ~StreamVoice() override;

    void Restart(bool loop) override;
    void Stop() override;
    // Refills the buffers that have been heard.
    void Feed();

private:
    void Enqueue(ALuint buffer);

    SoundFile m_file;
    // Together about a second and a half: enough to play through a scene load.
    static constexpr sf_count_t kFramesPerBuffer = 4096;
    std::array<ALuint, 16> m_buffers{};
    bool m_loop = false;
    LiveSet<StreamVoice> m_live;
};

} // namespace lf
