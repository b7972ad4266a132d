/*
 * Shows the options screen, turns pad keys or numbered buttons into changed settings, and applies
 * them on the way out. StartTitle reads the stored values and opens the screen to input;
 * SelectOption and SelectLanguage then update the marks, the members and the store together. Leave
 * shuts input off, applies sound and language, and starts the routine that fades the screen and
 * saves. The flag m_controllerNavigationEnabled decides both how rows are drawn and which keys are
 * read, and may change while the screen is up.
 */
#include "frontend/title/options/TitleOption.h"

#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/audio/BgmSoundPlayer.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/input/UIKeyController.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleDoor.h"

namespace lf {
namespace {

// Indexed by Row, so the order must stay that of MusicRow and EffectsRow.
constexpr const char* kSwitchKeys[] = {PrefKey::OPTION_BGM, PrefKey::OPTION_SFX};
// The stored values, in which on is 0. ReadButtons also relies on them, as the on button of each
// switch comes before its off button.
constexpr int kOn = 0;
constexpr int kOff = 1;

// The buttons are numbered: on and off of each switch, then the languages.
constexpr int kFirstLanguageButton = 4;

constexpr float kFadeSpeed = 0.05f;

constexpr float AlphaOf(bool isLit)
{
    return isLit ? 1 : 0.5f;
}

// At once, and for good: a fade that is still under way would carry on from there.
void Light(DirectionObject& sprite, bool isLit)
{
    sprite.SetAlpha(AlphaOf(isLit));
    if (sprite.IsAlphaStart())
        FadeIn({sprite}, 0, AlphaOf(isLit));
}

} // namespace

void TitleOption::Start()
{
    // The plain pictures must be kept before MarkRow first runs, since it overwrites them in the
    // materials.
    for (int row = 0; row < RowCount; ++row)
        m_plainBackings[row] = RowBackings()[row]->GetComponent<SpriteRenderer>()->material.picture;
    Init();
    m_lobbyBGM->StartBgm();
    m_keyControl->ExternalControllerConnectedStatusChange.Subscribe(
        *this, &TitleOption::ExternalControllerStatusChange);
    // Takes in a pad that is already connected. Input is still stopped at this point, so only the
    // flag is set and nothing is drawn.
    ExternalControllerStatusChange(m_keyControl->IsExternalControllerConnected());
}

void TitleOption::ExternalControllerStatusChange(bool newStatus)
{
    // The exchange comes first so that the flag stays current even while the screen is down;
    // StartTitle draws by it later.
    if (std::exchange(m_controllerNavigationEnabled, newStatus) == newStatus || m_isStopKey)
        return;
    if (newStatus)
        SelectMenu(m_optionState);
    else
        RemoveSelections();
}

void TitleOption::StartTitle()
{
    m_bgmState = CustomPlayerPrefs::GetInt(PrefKey::OPTION_BGM);
    m_sfxState = CustomPlayerPrefs::GetInt(PrefKey::OPTION_SFX);
    m_langState = CustomPlayerPrefs::GetInt(PrefKey::LANGUAGE_STATE);
    m_optionState = MusicRow;
    m_isStopKey = false;
    SetOptionSetting();
    m_door->OpenBackUI(0.01f);
}

void TitleOption::SetOptionSetting()
{
    m_mainUI->HideMainUI(false);
    FadeIn({m_optionTitle}, kFadeSpeed);
    for (const Fader& backing : Backings())
        FadeIn({backing}, kFadeSpeed);
    if (!m_controllerNavigationEnabled)
        FadeIn({m_arrowBack}, kFadeSpeed);

    const std::array<Fader, RowCount> labels = Labels();
    // With a pad only the current row's label is fully lit; without one no row is current, and all
    // are.
    for (int row = 0; row < RowCount; ++row)
        FadeIn({labels[row]}, kFadeSpeed, AlphaOf(row == m_optionState || !m_controllerNavigationEnabled));
    MarkRow(m_controllerNavigationEnabled ? m_optionState : RowCount);
    for (const int row : {MusicRow, EffectsRow}) {
        const bool isOn = (row == MusicRow ? m_bgmState : m_sfxState) == kOn;
        FadeIn({SwitchOf(row).on}, kFadeSpeed, AlphaOf(isOn));
        FadeIn({SwitchOf(row).off}, kFadeSpeed, AlphaOf(!isOn));
    }
    const std::array<Fader, kLanguageCount> languages = Languages();
    for (int language = 0; language < kLanguageCount; ++language)
        FadeIn({languages[language]}, kFadeSpeed, AlphaOf(language == m_langState));
}

void TitleOption::ProcessKey()
{
    if (m_isStopKey)
        return;
    m_keyControl->CheckNeutralAxis();
    if (m_controllerNavigationEnabled)
        ReadPad();
    else
        ReadButtons();
    if (m_keyControl->GetCancelKey())
        Leave();
}

void TitleOption::ReadPad()
{
    if (m_keyControl->GetDownKey())
        SelectMenu(m_optionState = StepAround(m_optionState, 1, RowCount));
    if (m_keyControl->GetUpKey())
        SelectMenu(m_optionState = StepAround(m_optionState, -1, RowCount));
    if (m_keyControl->GetLeftKey())
        Adjust(-1);
    if (m_keyControl->GetRightKey())
        Adjust(1);
}

void TitleOption::Adjust(int step)
{
    // Languages go round, so right from 3 leads to 0. A switch does not: right always means off
    // and left always on, however often it is pressed.
    if (m_optionState == LanguageRow)
        SelectLanguage(StepAround(m_langState, step, kLanguageCount));
    else
        SelectOption(step > 0);
}

void TitleOption::ReadButtons()
{
    for (int button = 0; button < kCustomActionCount; ++button) {
        if (!m_keyControl->GetCustomActionKey(button))
            continue;
        // Button 3 gives row 3 / 2 = 1, the effects, and 3 % 2 = 1, off; button 6 gives language
        // 2. The lowest pressed button wins, as the loop returns after it.
        if (button < kFirstLanguageButton) {
            m_optionState = button / 2;
            SelectOption(button % 2 == kOff);
        } else {
            // Kept up to date without a pad too, so that one connected later finds the marker on
            // the row last used.
            m_optionState = LanguageRow;
            SelectLanguage(button - kFirstLanguageButton);
        }
        return;
    }
}

void TitleOption::SelectMenu(int state)
{
    if (state < 0 || state >= RowCount)
        return;
    const std::array<Fader, RowCount> labels = Labels();
    for (int row = 0; row < RowCount; ++row)
        Light(*labels[row], row == state);
    MarkRow(state);
}

void TitleOption::RemoveSelections()
{
    for (const Fader& label : Labels())
        Light(*label, true);
    MarkRow(RowCount);
}

// A brighter label alone is too little to find the row by: it wears the menus' marker as well.
void TitleOption::MarkRow(int row)
{
    const std::array<Fader, RowCount> backings = RowBackings();
    for (int each = 0; each < RowCount; ++each) {
        backings[each]->GetComponent<SpriteRenderer>()->material.picture =
            each == row ? m_chosenBackings[each] : m_plainBackings[each];
    }
}

void TitleOption::SelectOption(bool isOff)
{
    // The row comes from m_optionState, so callers set that first.
    const int row = m_optionState == MusicRow ? MusicRow : EffectsRow;
    Light(*SwitchOf(row).on, !isOff);
    Light(*SwitchOf(row).off, isOff);
    (row == MusicRow ? m_bgmState : m_sfxState) = isOff ? kOff : kOn;
    CustomPlayerPrefs::SetInt(kSwitchKeys[row], isOff ? kOff : kOn);
}

void TitleOption::SelectLanguage(int langState)
{
    m_langState = langState;
    const std::array<Fader, kLanguageCount> languages = Languages();
    for (int language = 0; language < kLanguageCount; ++language) {
        // Every language is dimmed at once, the chosen one included, which then fades up from half
        // even if it was already chosen.
        Light(*languages[language], false);
        if (language == langState)
            FadeIn({languages[language]}, kFadeSpeed);
    }
    CustomPlayerPrefs::SetInt(PrefKey::LANGUAGE_STATE, langState);
}

void TitleOption::Leave()
{
    // Set first: ProcessKey now ignores keys until the next StartTitle, so a second cancel cannot
    // start the leaving again.
    m_isStopKey = true;
    m_door->CloseBackUI(0.02f);
    StartRoutine(HideOptionCoroutine());

    // The values come from the store, where each change was written at once. Comparing with
    // IsPlay() leaves music that is already playing as it is, instead of starting it anew.
    const int music = CustomPlayerPrefs::GetInt(PrefKey::OPTION_BGM);
    if (music == kOff && m_lobbyBGM->IsPlay())
        m_lobbyBGM->Pause();
    else if (music == kOn && !m_lobbyBGM->IsPlay())
        m_lobbyBGM->StartBgm();
    sfx->SetOption(CustomPlayerPrefs::GetInt(PrefKey::OPTION_SFX));
    LocalizeManager::SetLocalizeData();
}

Routine TitleOption::HideOptionCoroutine()
{
    co_await NextFrame();
    for (DirectionObject* sprite : gameObject.GetComponentsInChildren<DirectionObject>())
        FadeOut({sprite}, kFadeSpeed);
    FadeOut({m_arrowBack}, kFadeSpeed);
    m_manager->SetTitleState(EnvValue::TITLE_MAIN_MENU);
    m_mainUI->ShowMainUI(true);
    // The selections only called SetInt; the one Save for all of them is here, so it happens even
    // when nothing was changed.
    CustomPlayerPrefs::Save();
}

} // namespace lf
