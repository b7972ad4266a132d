/*
 * Moves one menu item between five fixed places and fades its rings and label. A turn goes through
 * SetMenuIndex, which starts the glide and two routines beside it: Resize brings the scale to that
 * of the target slot, while JumpBack waits for the glide to end and puts place, scale and slot
 * number back. Start has to find the rings, labels and mover before any of this can run.
 */
#include "frontend/title/menu/MandaraMenu.h"

#include "core/EnvValue.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace lf {

Vec3 MandaraMenu::SlotPosition(int slot)
{
    constexpr Vec2 kSlots[kSlotCount] = {
        {3.29f, 0.93f}, {0.7f, -1.46f}, {-2.58f, -2.43f}, {-5.06f, -1.46f}, {-7.69f, 0.97f}};
    return {kSlots[slot], 0};
}

void MandaraMenu::Start()
{
    FindNumbered(m_menuMandaraArray, *this, "", 0);
    FindNumbered(m_meneListArray, *this, "Menu", 0);
    m_mover = GetComponent<DirectionObject>();
}

void MandaraMenu::SetMenuInfo(int menuType, int menuState)
{
    // Entries of a layer become numbers in the one list of labels: entry 1 of the mode layer is
    // MENU_TYPE_ARCADE + 1. The at() below throws for a sum outside 0 to 15.
    const int firstOfLayer = menuType == MENU_INFO_MODE        ? EnvValue::MENU_TYPE_ARCADE
                             : menuType == MENU_INFO_DIFFICULT ? EnvValue::MENU_TYPE_NORMAL
                                                               : 0;
    m_menuState = firstOfLayer + menuState;
    HideMenuList();
    m_meneListArray.at(m_menuState)->gameObject.SetActive(true);
}

void MandaraMenu::HideMenuList()
{
    for (const Fader& label : m_meneListArray)
        label->gameObject.SetActive(false);
}

void MandaraMenu::Turn(int step)
{
    m_menuBeforeState = m_menuPosState;
    SetMenuIndex(m_menuPosState + step, false);
}

void MandaraMenu::SetMenuIndex(int state, bool isFirstSetting)
{
    m_menuPosState = StepAround(state, 0, kSlotCount);
    const Vec3 slot = SlotPosition(m_menuPosState);
    m_posVec = {slot.x, slot.y, m_posVec.z};
    Halo().SetActive(false);
    // JumpBack returns here, so a turn should begin only when IsMove() is false; in mid-glide this
    // would record a place between two slots.
    m_beforePosVec = transform.Position();

    // From one end of the arc to the other it must not be seen to cross the screen.
    const bool wraps = std::abs(m_menuPosState - m_menuBeforeState) == MENU_TYPE_BOTTOM;
    m_mover->StartMove(m_posVec, wraps ? 1 : isFirstSetting ? 0.1f : 0.04f);

    if (isFirstSetting) {
        SetScale(SlotScale(m_menuPosState));
        Halo().SetActive(m_menuPosState == MENU_TYPE_SELECT);
    } else {
        StartRoutine(JumpBack());
    }
    m_beforeScale = transform.LocalScale();
    StartRoutine(Resize());
}

Routine MandaraMenu::JumpBack()
{
    while (IsMove())
        co_await NextFrame();
    if (m_menuBeforeState == MENU_TYPE_SELECT)
        Halo().SetActive(true);
    transform.SetPosition(m_beforePosVec);
    transform.SetLocalScale(m_beforeScale);
    m_menuPosState = m_menuBeforeState;
}

Routine MandaraMenu::Resize()
{
    constexpr float kStep = 0.02f;
    // Read once, so JumpBack resetting m_menuPosState later does not change the goal. Growing from
    // 0.5 to 0.6 takes about five frames.
    const float goal = SlotScale(m_menuPosState);
    float scale = transform.LocalScale().x;
    const bool grows = scale < goal;
    while (grows ? scale < goal : scale > goal) {
        co_await NextFrame();
        scale = grows ? std::min(scale + kStep, goal) : scale - kStep;
        SetScale(scale);
    }
}

Routine MandaraMenu::ShowMandara()
{
    for (const Ref<MandaraUnit>& ring : m_menuMandaraArray) {
        co_await LongerThan(0.05f);
        ring->ShowMandara(1);
    }
}

Routine MandaraMenu::HideMandaraCoroutine(bool isDestroy)
{
    HideMenuList();
    for (int index = MAIN_MANDARA_COUNT - 1; index >= 0; --index) {
        // The wait comes before the test, so an inactive halo still takes its tenth of a second.
        co_await LongerThan(0.1f);
        const Ref<MandaraUnit> ring = m_menuMandaraArray[index];
        if (!ring->gameObject.IsActive())
            continue;
        ring->HideMandara(false);
        if (isDestroy)
            Destroy(ring, 1);
    }
    if (isDestroy)
        Destroy(gameObject, 0.2f);
}

} // namespace lf
