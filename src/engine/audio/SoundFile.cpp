/*
 * Reads sound through libsndfile and hands it to OpenAL as float samples. The file handle keeps
 * the place between calls, so successive decodes yield successive stretches until a rewind.
 */
#include "engine/audio/SoundFile.h"

#include <AL/alext.h>

#include <vector>

namespace lf {

SoundFile::SoundFile(const std::string& path) : m_file(sf_open(path.c_str(), SFM_READ, &m_info), sf_close)
{
    // Dropping the handle makes the file count as one that could not be opened, with a length of 0
    // seconds and nothing to decode.
    if (m_info.channels > 2)
        m_file.reset();
}

void SoundFile::Rewind()
{
    if (m_file)
        sf_seek(m_file.get(), 0, SEEK_SET);
}

bool SoundFile::DecodeInto(ALuint buffer, sf_count_t frameCount, bool loop)
{
    if (!m_file)
        return false;

    // Floats, because decoded Vorbis may overshoot the range of 16 bits.
    std::vector<float> samples(frameCount * m_info.channels);
    sf_count_t decoded = sf_readf_float(m_file.get(), samples.data(), frameCount);
    // Fills the rest from the beginning, so a loop has no gap. With 1000 frames left and 4096
    // wanted, the second read adds up to 3096.
    if (loop && decoded < frameCount) {
        Rewind();
        decoded += sf_readf_float(m_file.get(), &samples[decoded * m_info.channels], frameCount - decoded);
    }
    if (decoded == 0)
        return false;

    const ALenum format = m_info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    const auto bytes = static_cast<ALsizei>(decoded * m_info.channels * sizeof(float));
    alBufferData(buffer, format, samples.data(), bytes, m_info.samplerate);
    return true;
}

} // namespace lf
