/*
 * Shows the touch layout that matches the title's current menu. `Start` subscribes to title
 * changes and shows the intro, which gives `ShowLayout` a layout to fall back on later. `Update`
 * feeds the debug key to the chain in the base class.
 */
#include "core/input/MenuTouchControlsManager.h"

#include "core/EnvValue.h"
#include "core/input/UIKeyController.h"
#include "frontend/title/TitleManager.h"

namespace lf {

void MenuTouchControlsManager::Start()
{
    m_keyControl = Find<UIKeyController>("UIController");
    m_titleManager->SubscribeToTitleChange(*this, [this](int menu) { UpdateMenuControls(menu); });
    ShowLayout(m_intro);
    SetVisibility(false);
}

void MenuTouchControlsManager::Update()
{
    StepDebugChain(m_keyControl->GetDebugKey());
}

void MenuTouchControlsManager::UpdateMenuControls(int menu)
{
    switch (menu) {
    case EnvValue::TITLE_MAIN_MENU:
        return ShowLayout(m_mainMenu);
    case EnvValue::TITLE_CHAR_SELECT:
        return ShowLayout(m_characterSelection);
    case EnvValue::TITLE_OPTION:
        return ShowLayout(m_options);
    case EnvValue::TITLE_CUSTOMIZE:
        return ShowLayout(m_customize);
    default:
        // Null means no change here, not an empty screen.
        return ShowLayout(nullptr);
    }
}

} // namespace lf
