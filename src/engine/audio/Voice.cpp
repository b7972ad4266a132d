#include "engine/audio/Voice.h"

#include "engine/base/Math.h"

#include <AL/alext.h>

namespace lf {

Voice::Voice()
{
    alGenSources(1, &m_source);
    // Hard left and right keeps the music's width. Direct channels would too, but a mono device drops them.
    constexpr ALfloat kStereoAngles[] = {kPi / 2, -kPi / 2};
    alSourcefv(m_source, AL_STEREO_ANGLES, kStereoAngles);
}

Voice::~Voice()
{
    alDeleteSources(1, &m_source);
}

void Voice::Resume()
{
    // During a slow-down the mixer runs ahead of the game clock and may have finished already.
    if (Query(AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(m_source);
}

ALint Voice::Query(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void BufferVoice::Restart(bool loop)
{
    alSourcei(m_source, AL_LOOPING, loop);
    alSourceRewind(m_source);
    alSourcePlay(m_source);
}

StreamVoice::StreamVoice(const std::string& path) : m_file(path)
{
    alGenBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    m_live.Join(*this);
}

StreamVoice::~StreamVoice()
{
    m_live.Leave();
    Stop();
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

void StreamVoice::Restart(bool loop)
{
    Stop();
    m_loop = loop;
    m_file.Rewind();
    for (const ALuint buffer : m_buffers)
        Enqueue(buffer);
    alSourcePlay(m_source);
}

void StreamVoice::Stop()
{
    Voice::Stop();
    alSourcei(m_source, AL_BUFFER, 0);
}

void StreamVoice::Feed()
{
    // Asked first: a source that has stopped by now has heard all its buffers, so none is played twice.
    const bool hasRunDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        Enqueue(buffer);
    }
    if (hasRunDry && Query(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(m_source);
}

void StreamVoice::Enqueue(ALuint buffer)
{
    if (m_file.DecodeInto(buffer, kFramesPerBuffer, m_loop))
        alSourceQueueBuffers(m_source, 1, &buffer);
}

} // namespace lf
