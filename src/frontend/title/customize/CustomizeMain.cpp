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

struct Rule {
    const char* key;
    int answers[CustomizeMain::CUSTOMIZE_MENU_COUNT];
};

constexpr Rule kRules[CustomizeMain::QuestionCount] = {
    {PrefKey::SOULGAUGEMODE, {CustomizeMain::MENU_NAME_GRAZE, CustomizeMain::MENU_NAME_ATTACK}},
    {PrefKey::SECOND_SOULCOL_GAUGE_MODE, {CustomizeMain::MENU_NAME_BOMB, CustomizeMain::MENU_NAME_GAUGE}},
    {PrefKey::LIFETYPEMODE, {CustomizeMain::MENU_NAME_HP, CustomizeMain::MENU_NAME_COUNT}},
};

} // namespace

void CustomizeMain::Start()
{
    Init();
    FindNumbered(m_mainMandaraArray, *this, "", 1);
}

Routine CustomizeMain::ShowCustomizeMenu()
{
    SetConfirmPicture(confirmNormal);
    FadeIn({m_confirm}, 0.1f);
    FadeIn({m_titleBg}, 0.01f);
    m_nowMenuState = CUSTOMIZE_SELECT_ADD_GAUGE;
    m_isListening = false;
    // The last visit ended with them flying at the viewer.
    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray)
        ring->transform.SetPosition({Vec2(ring->transform.Position()), 0});

    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray) {
        co_await LongerThan(0.1f);
        ring->ShowMandara(1);
    }
    for (const Ref<CustomizeMenu>& answer : m_customizeMenuArray)
        answer->VisibleMenu(true);

    co_await LongerThan(0.2f);
    for (int value = 0; value < CUSTOMIZE_MENU_COUNT; ++value) {
        m_customizeMenuArray[value]->updateMenuInfo(kRules[m_nowMenuState].answers[value]);
        m_customizeMenuArray[value]->SelectMenu(value == 0);
    }
    FadeIn({m_headings[m_nowMenuState]}, 0.05f);
    m_isListening = true;
}

void CustomizeMain::ProcessKey()
{
    if (!m_isListening || m_customizeMenuArray[0]->IsMove())
        return;

    UIKeyController& keys = *m_keyControl;
    keys.CheckNeutralAxis();
    if (keys.GetUpKey() || keys.GetRightKey())
        Select(0);
    if (keys.GetDownKey() || keys.GetLeftKey())
        Select(1);
    if (keys.GetCancelKey())
        Cancel();
    if (m_isListening && keys.GetSelectKey())
        Confirm();
}

void CustomizeMain::Select(int value)
{
    for (int index = 0; index < CUSTOMIZE_MENU_COUNT; ++index)
        m_customizeMenuArray[index]->SelectMenu(index == value);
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
    CustomPlayerPrefs::SetInt(kRules[m_nowMenuState].key, m_customizeMenuArray[0]->IsSelect() ? 0 : 1);
}

void CustomizeMain::TurnToQuestion(int step)
{
    m_nowMenuState += step;
    MoveSelectPosition();
    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray)
        ring->MoveMenu(step > 0);
}

void CustomizeMain::MoveSelectPosition()
{
    for (int value = 0; value < CUSTOMIZE_MENU_COUNT; ++value)
        m_customizeMenuArray[value]->SetMenuInfo(kRules[m_nowMenuState].answers[value], true, false,
                                                 value == 0);
    ShowTopMenu(m_nowMenuState);
}

void CustomizeMain::ShowTopMenu(int state)
{
    for (const Fader& heading : m_headings)
        FadeOut({heading}, 0.1f);
    if (state >= 0 && state < QuestionCount)
        FadeIn({m_headings[state]}, 0.02f);
}

Routine CustomizeMain::resetConfirmBtn()
{
    co_await Seconds(0.2f);
    SetConfirmPicture(confirmNormal);
}

void CustomizeMain::SetConfirmPicture(const Picture* picture)
{
    m_confirm->GetComponent<SpriteRenderer>()->material.picture = picture;
}

Routine CustomizeMain::HideCostomizeMenu(bool back)
{
    m_isListening = false;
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
    m_manager->SetTitleState(back ? EnvValue::TITLE_MAIN_MENU : EnvValue::TITLE_CHAR_SELECT);
}

} // namespace lf
