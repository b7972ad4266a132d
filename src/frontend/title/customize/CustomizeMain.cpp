/*
 * Leads the player through the three questions and stores each answer as a setting. `StartTitle`
 * brings in the rings and the two answers and only then lets `ProcessKey` act, which it does
 * through `Select`, `Cancel` and `Confirm`. Confirming the last question leads to the character
 * selection, cancelling the first to the main menu; in between, both turn to a neighbouring
 * question. Settings are written as the player goes, and cancelling does not restore them.
 */
#include "frontend/title/customize/CustomizeMain.h"

#include "core/EnvValue.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/input/UIKeyController.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/customize/CustomizeMenu.h"

namespace lf {
namespace {

// The setting that each question writes: 0 for the first answer, 1 for the second.
constexpr const char* kSettingKeys[CustomizeMain::QuestionCount] = {
    PrefKey::SOULGAUGEMODE, PrefKey::SECOND_SOULCOL_GAUGE_MODE, PrefKey::LIFETYPEMODE};

} // namespace

void CustomizeMain::Start()
{
    // Has to come before `SetConfirmPicture`, which writes through it.
    m_confirmBtn = m_confirm->GetComponent<SpriteRenderer>();
    SetConfirmPicture(confirmNormal);
    Init();
    FindNumbered(m_mainMandaraArray, *this, "", 1);
}

Routine CustomizeMain::ShowCustomizeMenu()
{
    FadeIn({m_confirm}, 0.1f);
    FadeIn({m_titleBg}, 0.01f);
    m_nowMenuState = m_nowMenuSelect = CUSTOMIZE_SELECT_ADD_GAUGE;
    m_mandaraMoveState = 0;
    // The last visit ended with them flying at the viewer.
    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray)
        ring->transform.SetPosition({Vec2(ring->transform.Position()), 0});

    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray) {
        co_await LongerThan(0.1f);
        ring->ShowMandara(1);
    }
    // Each answer unfolds in a routine of its own, which is still running when the names are set
    // below. It ends by applying its current index again, so it keeps what is set here.
    for (const Ref<CustomizeMenu>& answer : m_customizeMenuArray)
        answer->VisibleMenu(true);

    co_await LongerThan(0.2f);
    for (int value = 0; value < CUSTOMIZE_MENU_COUNT; ++value) {
        m_customizeMenuArray[value]->updateMenuInfo(m_customMenuIndexArray[m_nowMenuState][value]);
        // The first answer is preselected, whatever the stored setting says.
        m_customizeMenuArray[value]->SelectMenu(value == 0);
    }
    FadeIn({m_soulColGauge}, 0.05f);
    m_mandaraMoveState = 1;
}

void CustomizeMain::ProcessKey()
{
    if (m_mandaraMoveState != 1 || m_customizeMenuArray[0]->IsMove())
        return;

    UIKeyController& keys = *m_keyControl;
    keys.CheckNeutralAxis();
    if (keys.GetUpKey() || keys.GetRightKey())
        Select(0);
    // Tested after the other pair, so the second answer wins if both directions are pressed at
    // once.
    if (keys.GetDownKey() || keys.GetLeftKey())
        Select(1);
    if (keys.GetCancelKey())
        Cancel();
    // Asked again because `Cancel` may have begun to hide the screen, which clears this state.
    if (m_mandaraMoveState == 1 && keys.GetSelectKey())
        Confirm();
}

void CustomizeMain::Select(int value)
{
    for (int index = 0; index < CUSTOMIZE_MENU_COUNT; ++index)
        m_customizeMenuArray[index]->SelectMenu(index == value);
    // Has to follow the loop, since it reads the selection back from the first answer.
    SelectCustomizeInfo();
    sfx->PlayFxSound(FxSoundPlayer::MENU_MOVE);
}

void CustomizeMain::Cancel()
{
    if (m_nowMenuState == CUSTOMIZE_SELECT_ADD_GAUGE) {
        StartRoutine(HideCostomizeMenu(true));
        return;
    }
    sfx->PlayFxSound(FxSoundPlayer::MENU_CANCEL);
    TurnToQuestion(-1);
}

void CustomizeMain::Confirm()
{
    SetConfirmPicture(confirmPressed);
    // Writes even when no direction was pressed, so a preselected answer gets stored too. It must
    // precede the turn, which moves on to the next question's key.
    SelectCustomizeInfo();
    sfx->PlayFxSound(FxSoundPlayer::MENU_SELECT);
    if (m_nowMenuState == CUSTOMIZE_SELECT_LIFE_TYPE) {
        StartRoutine(HideCostomizeMenu(false));
        return;
    }
    TurnToQuestion(1);
    StartRoutine(resetConfirmBtn());
}

void CustomizeMain::SelectCustomizeInfo()
{
    CustomPlayerPrefs::SetInt(kSettingKeys[m_nowMenuSelect], m_customizeMenuArray[0]->IsSelect() ? 0 : 1);
}

void CustomizeMain::TurnToQuestion(int step)
{
    // The callers keep both indices between 0 and 2: `Cancel` does not step back from the first
    // question, nor `Confirm` on from the last.
    m_nowMenuState += step;
    m_nowMenuSelect += step;
    MoveSelectPosition();
    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray)
        ring->MoveMenu(step > 0);
}

void CustomizeMain::MoveSelectPosition()
{
    for (int value = 0; value < CUSTOMIZE_MENU_COUNT; ++value)
        m_customizeMenuArray[value]->SetMenuInfo(m_customMenuIndexArray[m_nowMenuState][value], true, false,
                                                 value == 0);
    ShowTopMenu(m_nowMenuSelect);
}

void CustomizeMain::ShowTopMenu(int state)
{
    // All headings are sent out first and the wanted one is called in afterwards, so its last
    // order is to appear.
    const std::array<Fader, QuestionCount> headings = Headings();
    for (const Fader& heading : headings)
        FadeOut({heading}, 0.1f);
    if (state >= 0 && state < QuestionCount)
        FadeIn({headings[state]}, 0.02f);
}

Routine CustomizeMain::resetConfirmBtn()
{
    co_await Seconds(0.2f);
    SetConfirmPicture(confirmNormal);
}

void CustomizeMain::SetConfirmPicture(const Picture* picture)
{
    m_confirmBtn->material.picture = picture;
}

Routine CustomizeMain::HideCostomizeMenu(bool back)
{
    // Closes the screen to keys before the first wait, so nothing can be chosen while it folds up.
    m_mandaraMoveState = 0;
    ShowTopMenu(-1);
    FadeOut({m_confirm}, 0.1f);
    FadeOut({m_titleBg}, 0.01f);
    for (const Ref<CustomizeMenu>& answer : m_customizeMenuArray)
        answer->VisibleMenu(false);
    for (int ring = MAIN_MANDARA_COUNT - 1; ring >= 0; --ring) {
        co_await NextFrame();
        m_mainMandaraArray[ring]->HideMandara(true);
    }

    FadeOut({m_fadeOut}, 0.01f);
    if (back)
        FadeOut({m_arrowBack}, 0.1f);
    // Comes last, because it hands the keys to the next screen. The answers may still be fading,
    // as they take longer than the eight frames above.
    m_manager->SetTitleState(back ? EnvValue::TITLE_MAIN_MENU : EnvValue::TITLE_CHAR_SELECT);
}

} // namespace lf
