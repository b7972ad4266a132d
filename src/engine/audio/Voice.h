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
    virtual void Pause() { alSourcePause(m_source); }
    virtual void Resume() { ResumeSource(m_source); }
    void SetVolume(float volume) { alSourcef(m_source, AL_GAIN, volume); }
    void SetPitch(float pitch) { alSourcef(m_source, AL_PITCH, pitch); }

protected:
    Voice() : m_source(NewSource()) {}
    static ALuint NewSource();
    static void ResumeSource(ALuint source);
    static ALint Query(ALuint source, ALenum property);
    ALint Query(ALenum property) const { return Query(m_source, property); }

    ALuint m_source = 0;
};

// Plays a clip that is decoded whole into a buffer, which must outlive it. A restart lets the sound that
// was playing fade out on a second source while the new one starts, so that the mix does not jump.
class BufferVoice final : public Voice {
public:
    explicit BufferVoice(ALuint buffer);
    ~BufferVoice() override;

    void Restart(bool loop) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

private:
    ALuint m_fading = 0;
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
