#pragma once

#include "engine/scene/Component.h"

namespace lf {

class AudioSource;

// One piece of music: plays the audio source beside it, as far as the music option allows.
class BgmSoundPlayer final : public Component {
public:
    // Starts or resumes, if the stored option is on right now.
    void StartBgm();
    bool IsPlay() const;
    void Pause();
    void FadeOut();
    // True *while* the fade runs.
    bool IsFadeEnd() const { return isFadeOutStart; }
    void SetPitch(float pitch);

private:
    void Start() override;
    void Update() override;

    AudioSource& Source() const;

    bool isFadeOutStart = false;
    float volume = 0;
    int musicOn = 0; // the option as it stood at the first frame: 0 is on
};

} // namespace lf
