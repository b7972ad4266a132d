/*
 * Tracks a source's playback by arithmetic on the game clock, with the voice as a mirror that may
 * be null. The position is the last marked one plus the time since the mark times the pitch.
 * Whatever changes the speed or halts the clock marks the position first, and nothing is ever read
 * back from the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace lf {

AudioSource::AudioSource(std::string_view clipName, float volume)
    : m_clip(AudioClip::Named(clipName)), m_voice(AudioDevice::CreateVoice(m_clip))
{
    SetVolume(volume);
}

AudioSource::~AudioSource() = default;

void AudioSource::Play()
{
    if (!gameObject.IsActive() || !IsEnabled() || m_clip.seconds == 0)
        return;
    const bool resumes = m_state == State::Paused;
    MarkPosition(resumes ? m_markedPosition : 0);
    m_state = State::Playing;
    if (m_voice && resumes)
        m_voice->Resume();
    else if (m_voice)
        m_voice->Restart(loop);
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // Marked while the state is still `Playing`; once it is `Paused`, `Position` no longer adds
    // the time since the last mark.
    MarkPosition(Position());
    m_state = State::Paused;
    if (m_voice)
        m_voice->Pause();
}

void AudioSource::Stop()
{
    m_state = State::Stopped;
    if (m_voice)
        m_voice->Stop();
}

bool AudioSource::IsPlaying() const
{
    // Nothing resets `m_state` when a clip runs out, so the end is worked out here: a clip of 2
    // seconds at pitch 2 is over after 1 second.
    return m_state == State::Playing && (loop || Position() + Time::kTolerance < m_clip.seconds);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice)
        m_voice->SetVolume(m_volume);
}

void AudioSource::SetPitch(float pitch)
{
    // Fixes what was played at the old pitch. After 1 second at pitch 1 and 1 more at pitch 2 the
    // position is 3; without the mark it would be 4.
    MarkPosition(Position());
    m_pitch = std::max(pitch, 0.0f);
    if (m_voice)
        m_voice->SetPitch(m_pitch);
}

const std::string& AudioSource::ClipName() const
{
    return m_clip.name;
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

double AudioSource::Position() const
{
    return m_markedPosition + (m_state == State::Playing ? (Time::Now() - m_markedTime) * m_pitch : 0);
}

void AudioSource::MarkPosition(double position)
{
    m_markedPosition = position;
    m_markedTime = Time::Now();
}

} // namespace lf
