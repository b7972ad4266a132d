#include "engine/audio/Voice.h"

#include "engine/base/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <utility>

namespace lf {

ALuint Voice::NewSource()
{
    ALuint source = 0;
    alGenSources(1, &source);
    // Hard left and right keeps the music's width. Direct channels would too, but a mono device drops them.
    constexpr ALfloat kStereoAngles[] = {kPi / 2, -kPi / 2};
    alSourcefv(source, AL_STEREO_ANGLES, kStereoAngles);
    return source;
}

Voice::~Voice()
{
    alDeleteSources(1, &m_source);
}

void Voice::ResumeSource(ALuint source)
{
    // During a slow-down the mixer runs ahead of the game clock and may have finished already.
    if (Query(source, AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(source);
}

ALint Voice::Query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

BufferVoice::BufferVoice(ALuint buffer) : m_fading(NewSource())
{
    for (const ALuint source : {m_source, m_fading})
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

BufferVoice::~BufferVoice()
{
    alDeleteSources(1, &m_fading);
}

void BufferVoice::Restart(bool loop)
{
    // Both changes reach the mixer in the same pass, so the fade and the new start line up.
    alDeferUpdatesSOFT();
    // A source that has not been heard yet can simply start again. One that has hands over: the mixer
    // glides a change of gain over its next pass, so the old sound fades out instead of being cut
    // mid-wave, and then runs out silently while the other source starts afresh.
    if (Query(AL_SOURCE_STATE) == AL_PLAYING && Query(AL_SAMPLE_OFFSET) > 0) {
        ALfloat gain = 1;
        ALfloat pitch = 1;
        alGetSourcef(m_source, AL_GAIN, &gain);
        alGetSourcef(m_source, AL_PITCH, &pitch);
        alSourcei(m_source, AL_LOOPING, false);
        alSourcef(m_source, AL_GAIN, 0);
        std::swap(m_source, m_fading);
        alSourcef(m_source, AL_PITCH, pitch);
        alSourcef(m_source, AL_GAIN, gain);
    }
    alSourcei(m_source, AL_LOOPING, loop);
    alSourceRewind(m_source);
    alSourcePlay(m_source);
    alProcessUpdatesSOFT();
}

void BufferVoice::Stop()
{
    alSourceStop(m_fading);
    Voice::Stop();
}

void BufferVoice::Pause()
{
    alSourcePause(m_fading);
    Voice::Pause();
}

void BufferVoice::Resume()
{
    ResumeSource(m_fading);
    Voice::Resume();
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
