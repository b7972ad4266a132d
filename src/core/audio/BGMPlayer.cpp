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
    StartRoutine(TakeStageMusic(Instantiate(m_stageBGM.at(CustomPlayerPrefs::GetInt(PrefKey::STAGENUM)))));
}

Routine BGMPlayer::TakeStageMusic(Ref<GameObject> music)
{
    co_await Frames(kPrepareFrames);
    m_nowPlayBGM = music->GetComponent<BgmSoundPlayer>();
}

void BGMPlayer::Update()
{
    if (!isPause) {
        if (m_pausedMusic)
            std::exchange(m_pausedMusic, nullptr)->StartBgm();
        return;
    }

    // Only the first piece found playing is held; the search goes on until there is one.
    for (const Ref<BgmSoundPlayer>& music : {m_nowPlayBGM, m_bossBgmPlyer, m_lastBossBgmPlayer}) {
        if (!m_pausedMusic && Plays(music)) {
            music->Pause();
            m_pausedMusic = music;
        }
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
    m_nowPlayBGM = Instantiate<BgmSoundPlayer>(m_stageBGM.at(stageNum));
    StartBGM();
}

void BGMPlayer::FadeOut()
{
    m_nowPlayBGM->FadeOut();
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
    m_pausedMusic = nullptr;
    m_nowPlayBGM = Instantiate<BgmSoundPlayer>(m_ending);
    m_nowPlayBGM->StartBgm();
}

} // namespace lf
