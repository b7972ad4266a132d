/*
 * Carries the credits from the scene change to the exit. LoadCreditsScene leaves the reason for
 * the visit and the borrowed sound players in static members, where the component in the new scene
 * finds them. The roll's finish event and the player's input both lead to LoadNextScene, which
 * starts the one coroutine that fades, destroys the players and loads the next scene.
 */
#include "frontend/credits/TitleCredits.h"

#include "core/audio/BGMPlayer.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/credits/CreditsRoll.h"

#include <algorithm>

namespace lf {
namespace {

bool PlayerWantsOut()
{
    const InputPlayer& player = Input::Player(0);
    const auto hasEnded = [](const Touch& touch) { return touch.phase == TouchPhase::Ended; };
    return player.WasPressed(Action::Enter) || player.WasPressed(Action::Back) ||
           player.WasPressed(Action::Pause) || std::ranges::any_of(Input::Touches(), hasEnded);
}

template <class T>
void DestroyObjectOf(Ref<T>& kept)
{
    if (kept)
        Destroy(kept->gameObject);
    kept = nullptr;
}

} // namespace

void TitleCredits::LoadCreditsScene(bool isEndGame)
{
    m_IsEndGame = isEndGame;
    if (isEndGame)
        CustomPlayerPrefs::SetInt(PrefKey::GAMEOVER, 1);
    // The players must be found and made persistent before LoadScene, while the scene that owns
    // them is still there.
    m_BgmPlayer = KeepObjectWithComponentAlive<BGMPlayer>();
    m_BgmSoundPlayer = KeepObjectWithComponentAlive<BgmSoundPlayer>();
    m_FxSoundPlayer = KeepObjectWithComponentAlive<FxSoundPlayer>();
    LoadScene("credits");
}

void TitleCredits::Start()
{
    if (m_IsEndGame && m_BgmPlayer)
        m_BgmPlayer->PlayEnding();
    if (!m_IsEndGame && m_FxSoundPlayer)
        m_FxSoundPlayer->PlayFxSound(FxSoundPlayer::MENU_SELECT);

    CreditsRoll& roll = *gameObject.GetComponentsInChildren<CreditsRoll>().at(0);
    // Subscribing before Play means that no event of the roll can come too early to be heard.
    roll.eventCallback.Subscribe(*this, &TitleCredits::OnCreditsEvent);
    roll.Play();
}

void TitleCredits::Update()
{
    m_InputTimer += Time::Delta();
    if (m_InputTimer >= IgnoreInputTime && PlayerWantsOut())
        LoadNextScene();
}

void TitleCredits::OnCreditsEvent(const std::string& eventName)
{
    if (eventName == CreditsRoll::kFinishEvent)
        LoadNextScene();
}

void TitleCredits::LoadNextScene()
{
    // Update keeps running during the fade, so further input can arrive here; only the first call
    // sees the old value false and starts the coroutine.
    if (!std::exchange(m_IsTransitioning, true))
        StartRoutine(ExitCreditsCoroutine());
}

Routine TitleCredits::ExitCreditsCoroutine()
{
    constexpr float kFadeTime = 0.25f;
    const Ref<CanvasGroup> display = FindOfType<CanvasGroup>();
    const std::vector<AudioSource*> found = FindAllOfType<AudioSource>();
    const std::vector<Ref<AudioSource>> sources(found.begin(), found.end());

    for (float time = 0;; co_await NextFrame()) {
        // The clamp lands time exactly on kFadeTime, which the equality test below relies on. With
        // frames of 0.1 s the alpha goes 0.6, 0.2, 0.
        time = std::min(time + Time::Delta(), kFadeTime);
        display->alpha = 1 - time / kFadeTime;
        for (const Ref<AudioSource>& source : sources) {
            // The minimum only ever lowers a volume: a source at 0.3 stays there until the alpha
            // drops below 0.3.
            if (source)
                source->SetVolume(std::min(source->Volume(), display->alpha));
        }
        if (time == kFadeTime)
            break;
    }

    DestroyObjectOf(m_BgmPlayer);
    DestroyObjectOf(m_BgmSoundPlayer);
    DestroyObjectOf(m_FxSoundPlayer);
    LoadScene(CustomPlayerPrefs::GetInt(PrefKey::GAMEOVER) != 0 ? "result" : "title");
}

} // namespace lf
