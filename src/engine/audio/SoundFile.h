#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <memory>
#include <string>

namespace lf {

// Decodes a mono or stereo file. One that cannot be opened behaves as an empty one.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);

    sf_count_t FrameCount() const { return m_info.frames; }
    double Seconds() const { return m_file ? static_cast<double>(m_info.frames) / m_info.samplerate : 0; }

    void Rewind();
    // Fills `buffer` with up to `frameCount` of the next frames; false if there were none.
    bool DecodeInto(ALuint buffer, sf_count_t frameCount, bool loop);

private:
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file;
};

} // namespace lf
