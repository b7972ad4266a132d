/*
 * Keeps separate slots for the stage, boss and last boss's music and moves between them on
 * request. Start creates the stage piece, and TakeStageMusic makes it playable a few frames later.
 * Each Update compares the pause flag with the noted state, holding one playing piece and resuming
 * it afterwards. A boss piece must be prepared by a fade before it can be started.
 */
#include "core/audio/BGMPlayer.h"

#include "core/prefs/CustomPlayerPrefs.h"

namespace lf {

namespace {

constexpr int kLastStage = 4;
constexpr int kPrepareFrames = 6;

bool Plays(Ref<BgmSoundPlayer> music)
{
    return music && music->IsPlay();
}

} // namespace

void BGMPlayer::Start()
{
    m_nowStageNum = CustomPlayerPrefs::GetInt(PrefKey::STAGENUM);
    m_nowBgmObj = Instantiate(m_stageBGM.at(m_nowStageNum));
    StartRoutine(TakeStageMusic());
}

Routine BGMPlayer::TakeStageMusic()
{
    // Until this wait is over IsCreateBGM answers false, which also holds back
    // GameManager::LoadGate.
    co_await Frames(kPrepareFrames);
    m_nowPlayBGM = m_nowBgmObj->GetComponent<BgmSoundPlayer>();
}

void BGMPlayer::Update()
{
    if (!isPause) {
        // A piece destroyed meanwhile, as on the way into the credits, is simply not resumed.
        if (const Ref<BgmSoundPlayer> held = HeldMusic())
            held->StartBgm();
        m_bgmState = BGM_STATE_NONE;
        return;
    }
    // A piece is already held; searching on could pause another one and overwrite the note of
    // which to resume.
    if (m_bgmState != BGM_STATE_NONE)
        return;

    // Only the first piece found playing is held; the search goes on until there is one.
    if (Plays(m_nowPlayBGM)) {
        m_nowPlayBGM->Pause();
        m_bgmState = BGM_STATE_PAUSE_FIELD;
    } else if (Plays(m_bossBgmPlyer)) {
        m_bossBgmPlyer->Pause();
        m_bgmState = BGM_STATE_PAUSE_BOSS;
    } else if (Plays(m_lastBossBgmPlayer)) {
        m_lastBossBgmPlayer->Pause();
        m_bgmState = BGM_STATE_PAUSE_LAST_BOSS;
    }
}

Ref<BgmSoundPlayer> BGMPlayer::HeldMusic() const
{
    switch (m_bgmState) {
    case BGM_STATE_PAUSE_FIELD:
        return m_nowPlayBGM;
    case BGM_STATE_PAUSE_BOSS:
        return m_bossBgmPlyer;
    case BGM_STATE_PAUSE_LAST_BOSS:
        return m_lastBossBgmPlayer;
    default:
        return nullptr;
    }
}

void BGMPlayer::StartBGM()
{
    StartRoutine(StartWhenCreated());
}

Routine BGMPlayer::StartWhenCreated()
{
    while (!IsCreateBGM())
        co_await NextFrame();
    m_nowPlayBGM->StartBgm();
}

bool BGMPlayer::IsPlaying() const
{
    return Plays(m_nowPlayBGM);
}

void BGMPlayer::PlayStageBGM(int stageNum)
{
    if (m_nowPlayBGM)
        Destroy(m_nowPlayBGM->gameObject);
    else if (m_nowBgmObj)
        Destroy(m_nowBgmObj);
    m_nowPlayBGM = Instantiate<BgmSoundPlayer>(m_stageBGM.at(stageNum));
    // A TakeStageMusic that is still waiting reads this when it wakes, so it must name the new
    // piece and not the destroyed one.
    m_nowBgmObj = m_nowPlayBGM->gameObject;
    StartBGM();
}

void BGMPlayer::FadeOut()
{
    m_nowPlayBGM->FadeOut();
    // Stages below 4 fill the boss slot. Stage 4 fills the last boss's instead, and its boss slot
    // waits for LastBossBGMFadeOut.
    if (CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) < kLastStage)
        m_bossBgmPlyer = Instantiate<BgmSoundPlayer>(m_bossBGM);
    else
        m_lastBossBgmPlayer = Instantiate<BgmSoundPlayer>(m_lastBossBGM);
}

void BGMPlayer::StartBossBGM()
{
    m_bossBgmPlyer->StartBgm();
    if (IsPlaying())
        m_nowPlayBGM->Pause();
}

bool BGMPlayer::IsPlayBossBGM() const
{
    return Plays(m_bossBgmPlyer);
}

bool BGMPlayer::IsPlayLastBossBGM() const
{
    return Plays(m_lastBossBgmPlayer);
}

void BGMPlayer::LastBossBGMFadeOut()
{
    m_lastBossBgmPlayer->FadeOut();
    m_bossBgmPlyer = Instantiate<BgmSoundPlayer>(m_bossBGM);
}

void BGMPlayer::PlayEnding()
{
    // The credits may load under the pause menu, which then never sends its resume.
    isPause = false;
    // A boss piece still noted as held would otherwise be started by the next Update, over the
    // ending.
    m_bgmState = BGM_STATE_NONE;
    m_nowPlayBGM = Instantiate<BgmSoundPlayer>(m_ending);
    m_nowPlayBGM->StartBgm();
}

} // namespace lf
