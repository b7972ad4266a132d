/*
 * Plays one music source and fades it out frame by frame. `Start` keeps a copy of the option that
 * gates the fade and the pitch, while `StartBgm` reads the stored value afresh. `FadeOut` only
 * arms the fade; `Update` lowers the volume until the source is silent, then stops it.
 */
#include "core/audio/BgmSoundPlayer.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/audio/AudioSource.h"

namespace lf {

namespace {

constexpr int kOptionOn = 0;
// A fade from volume 1 takes about 500 frames, so its length follows the frame rate.
constexpr float kFadePerFrame = 0.002f;

} // namespace

void BgmSoundPlayer::Start()
{
    musicOn = CustomPlayerPrefs::GetInt(PrefKey::OPTION_BGM);
}

void BgmSoundPlayer::Update()
{
    if (musicOn != kOptionOn || !isFadeOutStart)
        return;
    AudioSource& source = Source();
    if (source.Volume() <= 0) {
        source.Stop();
        isFadeOutStart = false;
    }
    volume -= kFadePerFrame;
    source.SetVolume(volume);
}

void BgmSoundPlayer::StartBgm()
{
    if (CustomPlayerPrefs::GetInt(PrefKey::OPTION_BGM) == kOptionOn)
        Source().Play();
}

bool BgmSoundPlayer::IsPlay() const
{
    return Source().IsPlaying();
}

void BgmSoundPlayer::Pause()
{
    Source().Pause();
}

void BgmSoundPlayer::FadeOut()
{
    if (musicOn != kOptionOn)
        return;
    isFadeOutStart = true;
    volume = Source().Volume();
}

void BgmSoundPlayer::SetPitch(float pitch)
{
    if (musicOn == kOptionOn)
        Source().SetPitch(pitch);
}

AudioSource& BgmSoundPlayer::Source() const
{
    return *GetComponent<AudioSource>();
}

} // namespace lf
