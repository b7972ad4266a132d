#pragma once

#include "frontend/title/menu/MandaraUnit.h"

namespace lf {

// One item of the main menu: a small mandala that shows one of sixteen labels in one of five slots.
// A turn is a sleight of hand: the item glides to the next slot and then jumps back to its own, where
// the menu gives it its neighbour's label.
class MandaraMenu final : public Component {
public:
    static constexpr int MAIN_MANDARA_COUNT = 6;
    static constexpr int MENU_LIST = 16;

    // The slots, from right to left.
    enum Slot { MENU_TYPE_TOP, MENU_TYPE_UP, MENU_TYPE_SELECT, MENU_TYPE_DOWN, MENU_TYPE_BOTTOM, kSlotCount };
    // The menu's layers.
    enum MenuLayer { MENU_INFO_MAIN, MENU_INFO_MODE, MENU_INFO_DIFFICULT };

    // Where an item's origin stands in a slot, and how large the item is there.
    static Vec3 SlotPosition(int slot);
    static constexpr float SlotScale(int slot) { return slot == MENU_TYPE_SELECT ? 0.6f : 0.5f; }

    // Shows the label of entry `menuState` of the layer `menuType`.
    void SetMenuInfo(int menuType, int menuState);
    // The shown item, one of `EnvValue::MENU_TYPE_*`; -1 before the first.
    int GetMenuState() const { return m_menuState; }
    void HideMenuList();

    // Glides to the slot `state`, and stays there only on the first setting.
    void SetMenuIndex(int state, bool isFirstSetting);
    void MenuUp() { Turn(-1); }
    void MenuDown() { Turn(1); }
    bool IsMove() const { return m_mover->IsMove(); }

    void ShowMenu() { StartRoutine(ShowMandara()); }
    void HideMenu(bool isDestroy) { StartRoutine(HideMandaraCoroutine(isDestroy)); }

private:
    void Start() override;

    void Turn(int step);
    Routine ShowMandara();
    Routine HideMandaraCoroutine(bool isDestroy);
    Routine JumpBack();
    Routine Resize();
    void SetScale(float scale) { transform.SetLocalScale(Vec3(scale, scale, 0)); }
    // The outermost ring, which only the middle item wears.
    GameObject& Halo() const { return m_menuMandaraArray[0]->gameObject; }

    std::array<Ref<MandaraUnit>, MAIN_MANDARA_COUNT> m_menuMandaraArray;
    std::array<Fader, MENU_LIST> m_meneListArray;
    Ref<DirectionObject> m_mover;
    Vec3 m_posVec;       // where the glide goes
    Vec3 m_beforePosVec; // and where it began, with the scale, for the jump back
    Vec3 m_beforeScale;
    int m_menuPosState = MENU_TYPE_TOP;
    int m_menuBeforeState = MENU_TYPE_TOP;
    int m_menuState = -1;
};

} // namespace lf
