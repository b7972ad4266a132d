#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <map>

namespace lf {
namespace {

// Without a sound card ALSA and OpenAL Soft tell, line after line, of each step that failed, where the
// game says in one line that it is silent. Their own words are printed only with the whole log.
class QuietSoundLibraries {
public:
    QuietSoundLibraries() : m_isQuiet(!Log::IsPrinted(Log::Level::Debug))
    {
        if (!m_isQuiet)
            return;
        // OpenAL Soft reads its level once, at its first call, so its later complaints go too. A level
        // that the player set stands.
        setenv("ALSOFT_LOGLEVEL", "0", false);
        snd_lib_error_set_handler(&Ignore);
    }
    ~QuietSoundLibraries()
    {
        if (m_isQuiet)
            snd_lib_error_set_handler(nullptr); // ALSA's own again, for what goes wrong while playing
    }
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    bool m_isQuiet;
};

} // namespace

class AudioDevice::Backend {
public:
    explicit Backend(AudioOutput output)
    {
        static constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_MONO_SOFT,
                                                     ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT,
                                                     ALC_FREQUENCY,
                                                     kLoopbackRate,
                                                     0};
        // Nothing is placed in space, so headphones get the same plain mix as speakers.
        static constexpr ALCint kPlainMix[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};

        const bool isLoopback = output == AudioOutput::Loopback;
        const QuietSoundLibraries quiet;
        m_device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (m_device)
            m_context = alcCreateContext(m_device, isLoopback ? kLoopbackFormat : kPlainMix);
        if (m_context)
            alcMakeContextCurrent(m_context);
    }

    ~Backend()
    {
        for (const auto& [clip, buffer] : m_buffers)
            alDeleteBuffers(1, &buffer);
        if (m_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_context);
        }
        if (m_device)
            alcCloseDevice(m_device);
    }

    bool IsOpen() const { return m_context != nullptr; }

    // Decoded once and shared by all the clip's voices.
    ALuint BufferOf(const AudioClip& clip)
    {
        ALuint& buffer = m_buffers[&clip];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            SoundFile file(clip.path);
            file.DecodeInto(buffer, file.FrameCount(), false);
        }
        return buffer;
    }

    void Render(std::vector<float>& samples)
    {
        alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size()));
    }

private:
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::map<const AudioClip*, ALuint> m_buffers;
};

AudioDevice::AudioDevice(AudioOutput output)
{
    if (output == AudioOutput::None)
        return;
    m_backend = std::make_unique<Backend>(output);
    if (!m_backend->IsOpen()) {
        // A card that is there but taken by another program fails too; the sound libraries' reasons,
        // which tell the two apart, are printed only with the whole log.
        Log::Warning("no sound device can be opened, so the game is silent{}",
                     Log::IsPrinted(Log::Level::Debug) ? "" : " (--verbose shows why)");
        m_backend.reset();
    }
    s_backend = m_backend.get();
}

AudioDevice::~AudioDevice()
{
    s_backend = nullptr;
}

std::unique_ptr<Voice> AudioDevice::CreateVoice(const AudioClip& clip)
{
    if (!s_backend || clip.seconds == 0)
        return nullptr;
    if (clip.isStreamed)
        return std::make_unique<StreamVoice>(clip.path);
    return std::make_unique<BufferVoice>(s_backend->BufferOf(clip));
}

void AudioDevice::Update()
{
    for (StreamVoice* stream : LiveSet<StreamVoice>::All())
        stream->Feed();
}

std::vector<float> AudioDevice::Render(int sampleCount)
{
    std::vector<float> samples(sampleCount);
    if (m_backend)
        m_backend->Render(samples);
    return samples;
}

} // namespace lf
