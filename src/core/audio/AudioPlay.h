#pragma once

#include "engine/audio/AudioSource.h"

namespace lf {

// One voice of the effects board: the audio source beside it.
class AudioPlay final : public Component {
public:
    // From the beginning, even if it is playing.
    void PlayFxSound()
    {
        audio->Stop();
        audio->Play();
    }
    bool IsPlay() const { return audio->IsPlaying(); }
    void PauseSound() { audio->Pause(); }
    void StopSound() { audio->Stop(); }

private:
    void Awake() override { audio = GetComponent<AudioSource>(); }

    Ref<AudioSource> audio;
};

} // namespace lf
