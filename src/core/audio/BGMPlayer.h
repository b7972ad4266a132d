#pragma once

#include "core/BaseObject.h"
#include "core/audio/BgmSoundPlayer.h"

#include <array>

namespace lf {

// The music director of a play scene, on "BGMPlayer". Each fade prepares the piece that follows it, and
// whatever plays holds still with the pause.
class BGMPlayer final : public BaseObject {
public:
    // What the pause holds: nothing, or the stage, boss or last boss's music.
    static constexpr int BGM_STATE_NONE = 0;
    static constexpr int BGM_STATE_PAUSE_FIELD = 1;
    static constexpr int BGM_STATE_PAUSE_BOSS = 2;
    static constexpr int BGM_STATE_PAUSE_LAST_BOSS = 3;

    std::array<Template, 5> m_stageBGM;
    Template m_bossBGM;
    Template m_lastBossBGM;
    Template m_ending;

    // Each is absent until it has been prepared.
    Ref<BgmSoundPlayer> m_nowPlayBGM;
    Ref<BgmSoundPlayer> m_bossBgmPlyer;
    Ref<BgmSoundPlayer> m_lastBossBgmPlayer;

    bool IsCreateBGM() const { return static_cast<bool>(m_nowPlayBGM); }
    // Starts the stage music as soon as it exists.
    void StartBGM();
    bool IsPlaying() const;
    // Replaces the stage music.
    void PlayStageBGM(int stageNum);
    // Fades the stage music and prepares the boss music, or on the last stage the last boss's.
    void FadeOut();

    void StartBossBGM();
    bool IsPlayBossBGM() const;
    void BossBGMFadeOut() { m_bossBgmPlyer->FadeOut(); }

    void StartLastBossBGM() { m_lastBossBgmPlayer->StartBgm(); }
    bool IsPlayLastBossBGM() const;
    // Also prepares the boss music, for the awakened form.
    void LastBossBGMFadeOut();

    // Stops nothing else, and forgets any pause.
    void PlayEnding();

private:
    void Start() override;
    void Update() override;

    Routine TakeStageMusic();
    Routine StartWhenCreated();
    Ref<BgmSoundPlayer> HeldMusic() const;

    Ref<GameObject> m_nowBgmObj; // the stage music, from before it can be played
    int m_nowStageNum = 0;
    int m_bgmState = BGM_STATE_NONE;
};

} // namespace lf
