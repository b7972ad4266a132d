#pragma once

#include "core/input/TouchControlsManager.h"

namespace lf {

class TitleManager;
class UIKeyController;

// Keeps the title's touch layout in step with its sub-screen. All layouts start inactive.
class MenuTouchControlsManager final : public TouchControlsManager {
public:
    Ref<TitleManager> m_titleManager;
    Ref<GameObject> m_intro;
    Ref<GameObject> m_mainMenu;
    Ref<GameObject> m_options;
    Ref<GameObject> m_characterSelection;
    Ref<GameObject> m_customize;

    // A sub-screen with no layout of its own keeps the current one.
    void UpdateMenuControls(int menu);

private:
    void Start() override;
    void Update() override;

    Ref<UIKeyController> m_keyControl;
};

} // namespace lf
