#pragma once

#include <memory>
#include <vector>

namespace lf {

struct AudioClip;
class Voice;

enum class AudioOutput {
    None,
    Speakers, // falls back to `None`, with one warning, when the machine has none
    Loopback, // mixes only when `Render` asks
};

// The mixer behind every `AudioSource`. One exists at a time, and it outlives the sources.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Null when nothing can be heard, as in a world without an engine.
    static std::unique_ptr<Voice> CreateVoice(const AudioClip& clip);

    // Keeps the streams fed; once a frame.
    void Update();
    // The next samples of a loopback device, in mono.
    std::vector<float> Render(int sampleCount);

private:
    class Backend;

    static inline Backend* s_backend = nullptr;

    std::unique_ptr<Backend> m_backend;
};

} // namespace lf
