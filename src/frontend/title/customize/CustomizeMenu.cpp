/*
 * Draws one answer: its name, its explanation and seven rings, of which the first and last mark
 * the selection. Selecting changes those two rings at once and lets the brightness of the rest
 * follow in a ripple, while a change of question fades everything out, swaps the content and fades
 * it in again. The routines share the current index and the selection flag and read them as they
 * run, so they follow the latest values.
 */
#include "frontend/title/customize/CustomizeMenu.h"

#include "core/LocalizeManager.h"
#include "core/tween/LabelFadeColor.h"
#include "engine/ui/Label.h"

namespace lf {
namespace {

// Indexed by answer number, so the order has to match `CustomizeMain::MENU_NAME_*`.
constexpr const char* kExplanationKeys[CustomizeMenu::MENU_MAX_COUNT] = {
    "CUSTOM_GRAZE", "CUSTOM_COUNT", "CUSTOM_GAUGE", "CUSTOM_ATTACK", "CUSTOM_HP", "CUSTOM_BOMB"};

constexpr float kDimAlpha = 0.35f;
constexpr float kFadeSpeed = 0.05f;
constexpr float kRippleSeconds = 0.03f; // from one ring to the next

constexpr bool MarksSelection(int ring)
{
    return ring == CustomizeMenu::SELECT_LAYER_INNER || ring == CustomizeMenu::SELECT_LAYER_OUTER;
}

} // namespace

void CustomizeMenu::Start()
{
    m_mover = GetComponent<DirectionObject>();
    FindNumbered(m_menuInfo, *this, "Menu", 0);
    FindNumbered(m_menuMandaraArray, *this, "", 1);
}

void CustomizeMenu::SelectMenu(bool isSelect)
{
    m_isSelect = isSelect;
    for (const int ring : {SELECT_LAYER_INNER, SELECT_LAYER_OUTER}) {
        if (isSelect)
            m_menuMandaraArray[ring]->ShowMandara(1);
        else
            m_menuMandaraArray[ring]->HideMandara(false);
    }
    StartRoutine(setTint());
}

void CustomizeMenu::updateMenuInfo(int menuIndex)
{
    // The old name goes off before the new one comes on; the other way round, setting the same
    // index again would leave it hidden.
    m_menuInfo[m_menuIndex]->gameObject.SetActive(false);
    // For an index outside 0 to 5, `at` throws before `m_menuIndex` takes it.
    m_menuInfo.at(menuIndex)->gameObject.SetActive(true);
    m_menuIndex = menuIndex;
    explain->text = LocalizeManager::GetExplain(kExplanationKeys[menuIndex]);
}

void CustomizeMenu::SetMenuInfo(int menuIndex, bool animateChange, bool firstSetting, bool setSelected)
{
    // `setSelected` counts only with animation, and `firstSetting` only without.
    if (animateChange) {
        StartRoutine(AnimateMenuInfoChange(menuIndex, setSelected));
        return;
    }
    updateMenuInfo(menuIndex);
    if (firstSetting)
        FadeIn({blackBg}, kFadeSpeed);
}

void CustomizeMenu::VisibleMenu(bool isShow)
{
    // A change of question that ran on would light its rings again over the next screen.
    if (!isShow)
        StopAllRoutines();
    // Has to follow the stop above, which would otherwise end this routine as well.
    StartRoutine(ShowMandara(isShow));
}

void CustomizeMenu::MoveMenu(int moveIndex, bool isFirstSetting)
{
    constexpr Vec2 kPlaces[MENU_MAX_COUNT] = {{-6.99f, 1.25f}, {-4, -3.55f},   {3.86f, -3.55f},
                                              {6.86f, 1.25f},  {3.86f, 5.68f}, {-4, 5.68f}};
    if (moveIndex >= 0 && moveIndex < MENU_MAX_COUNT) {
        m_goalPosVec = {kPlaces[moveIndex], 0};
        if (isFirstSetting)
            updateMenuInfo(moveIndex);
    }
    m_mover->StartMove(m_goalPosVec, isFirstSetting ? 0.1f : 0.04f);
}

Routine CustomizeMenu::ShowMandara(bool isShow)
{
    if (isShow) {
        for (int ring = 0; ring < MENU_MANDARA_COUNT; ++ring) {
            co_await LongerThan(0.1f);
            // The two marking rings are left to `SelectMenu`, though their turns still take their
            // 0.1 seconds.
            if (!MarksSelection(ring))
                m_menuMandaraArray[ring]->ShowMandara(1);
        }
        // Uses the index as it is now, which the screen may have changed during the waits.
        SetMenuInfo(m_menuIndex, false, true, false);
        co_return;
    }

    for (const Fader& name : m_menuInfo)
        name->gameObject.SetActive(false);
    for (int ring = MENU_MANDARA_COUNT - 1; ring >= 0; --ring) {
        co_await LongerThan(0.1f);
        m_menuMandaraArray[ring]->HideMandara(false);
        FadeOut({blackBg}, kFadeSpeed);
        FadeExplanation(false, kFadeSpeed);
    }
}

Routine CustomizeMenu::AnimateMenuInfoChange(int menuIndex, bool setSelected)
{
    // Must run before `updateMenuInfo`, while the index still points to the old name.
    FadeOut({m_menuInfo[m_menuIndex], blackBg}, kFadeSpeed);
    FadeExplanation(false, kFadeSpeed);
    for (int ring = MENU_MANDARA_COUNT - 1; ring >= 0; --ring) {
        co_await LongerThan(kRippleSeconds);
        m_menuMandaraArray[ring]->HideMandara(false);
    }
    // With the ripple above this makes about 0.6 seconds, ample for a fade of 20 frames at 0.05 a
    // frame.
    co_await Seconds(0.4f);

    const float alpha = setSelected ? 1 : kDimAlpha;
    m_isSelect = setSelected;
    updateMenuInfo(menuIndex);
    FadeIn({m_menuInfo[m_menuIndex], blackBg}, kFadeSpeed, alpha);
    FadeExplanation(true, kFadeSpeed, alpha);
    for (int ring = MENU_MANDARA_COUNT - 1; ring >= 0; --ring) {
        co_await LongerThan(kRippleSeconds);
        // An unselected answer keeps rings 0 and 6 hidden and shows the others at 0.35.
        if (setSelected || !MarksSelection(ring))
            m_menuMandaraArray[ring]->ShowMandara(alpha);
    }
}

// Seven beats; from the third on, the rings between the two that mark the selection, outer first.
Routine CustomizeMenu::setTint()
{
    for (int beat = 0; beat < MENU_MANDARA_COUNT; ++beat) {
        co_await LongerThan(kRippleSeconds);
        // Beats 0 and 1 give 7 and 6 and only wait; beats 2 to 6 give rings 5 down to 1. The test
        // also keeps 7, which is past the array's end, from being used.
        if (const int ring = MENU_MANDARA_COUNT - beat; ring < SELECT_LAYER_OUTER)
            m_menuMandaraArray[ring]->TintMandara(m_isSelect, kDimAlpha);
    }
    // The texts change after the last beat, about 0.2 seconds after the selection.
    FadeExplanation(m_isSelect, 0.1f, 1, kDimAlpha);
    Tint(*m_menuInfo[m_menuIndex], m_isSelect, 0.1f, kDimAlpha);
}

void CustomizeMenu::FadeExplanation(bool isShow, float speed, float maxAlpha, float minAlpha)
{
    explain->GetComponent<LabelFadeColor>()->StartAlpha(isShow, speed, maxAlpha, minAlpha);
}

} // namespace lf
