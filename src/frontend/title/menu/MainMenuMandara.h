#pragma once

#include "core/EnvValue.h"
#include "core/input/TouchInfo.h"
#include "engine/scene/Template.h"
#include "frontend/title/TitleBase.h"
#include "frontend/title/menu/MandaraMenu.h"

namespace lf {

class Camera;
class Label;
class TitleManager;

// The main menu: five items on an arc before a great mandala, of which a confirm chooses the middle one.
// Its three layers (what to do, which mode, how hard) write the settings of the coming run.
class MainMenuMandara final : public TitleBase {
public:
    static constexpr int MAIN_MANDARA_COUNT = 7;
    static constexpr int MENU_MANDARA_COUNT = MandaraMenu::kSlotCount;
    static constexpr int SELECT_MENU_INDEX = MandaraMenu::MENU_TYPE_SELECT;
    static constexpr int NumDialogWaitFrame = 10;

    enum MenuLayer { MENU_TYPE_MAIN, MENU_TYPE_MODE_SELECT, MENU_TYPE_DIFFICULT, TITLE_COUNT };

    // Row r is what the five slots show once the layer has been turned to its entry r, numbered within
    // the layer; the middle column is what a confirm chooses. The outer columns stand behind the curtains.
    using LayerTable = std::array<std::array<int, MENU_MANDARA_COUNT>, 4>;
    static constexpr LayerTable m_mainMenuStartArray = {
        {{15, 1, 0, 2, 15}, {1, 0, 2, 15, 1}, {0, 2, 15, 1, 0}, {2, 15, 1, 0, 2}}};
    static constexpr LayerTable m_modeMenuStartArray = {
        {{3, 1, 0, 4, 3}, {1, 0, 4, 3, 1}, {0, 4, 3, 1, 0}, {4, 3, 1, 0, 4}}};
    static constexpr LayerTable m_difiicultArray = {
        {{3, 1, 0, 2, 3}, {1, 0, 2, 3, 1}, {0, 2, 3, 1, 0}, {2, 3, 1, 0, 2}}};

    Template m_menuMandaraObject;
    Fader m_fadeOut; // the backdrop
    Fader m_arrowBack;
    Ref<TitleManager> m_manager;
    Ref<Label> m_menuExplain;

    void StartTitle() override;
    void ProcessKey() override;

    // Whether a key would be answered now.
    bool IsListening() const;
    // The item in the middle, one of `EnvValue::MENU_TYPE_*`.
    int MiddleItem() const { return m_menuMandara[SELECT_MENU_INDEX]->GetMenuState(); }

    // Carries out the choice of an item. True if the menu should go on to the next layer, or leave.
    bool SetSelectMenu(int menuIndex);
    // An index outside the layer changes nothing; an unknown layer empties the label.
    void SetExplainText(int menuType, int menuIndex);
    void SetExplainText(std::string explainStr);

private:
    enum class State { MANDARA_STATE_NONE, MANDARA_STATE_SHOW };

    struct Gestures {
        bool isLeftSwipe = false;
        bool isRightSwipe = false;
        bool isTap = false;
    };

    void Start() override;

    Gestures ReadGestures();
    bool IsOnMiddleItem(Vec2 screenPoint) const;
    void MoveMenu(bool isTurnLeft);
    void Choose();
    void ChooseMode(int mode);
    void GoBack();

    static const LayerTable& LayerOf(int menuType);
    void SpawnMenu();
    void LabelItems();
    // A negative `state` shows no heading.
    void ShowMainTitle(int state);
    void RefreshBackArrows();
    void ExternalControllerStatusChange(bool newStatus);

    Routine ShowMandara(int menuType);
    Routine ChangeShowStateWaitCoroutine();
    Routine CheckMove();
    Routine NextMenuStep();
    Routine HideMandara();

    std::array<Ref<MandaraUnit>, MAIN_MANDARA_COUNT> m_mainMandaraArray;
    std::array<Ref<MandaraMenu>, MENU_MANDARA_COUNT> m_menuMandara; // by slot
    std::array<Fader, TITLE_COUNT> m_menuTitle;
    Ref<Camera> mainCam;

    State m_mandaraState = State::MANDARA_STATE_NONE;
    int m_menuType = MENU_TYPE_MAIN;
    int m_menuIndex = 0;      // how far the layer has been turned
    int m_moveMenuMaxNum = 3; // the last entry of the layer
    int m_selectedMenu = EnvValue::MENU_TYPE_QUIT;
    int m_gameMode = EnvValue::GAME_MODE_ARCADE; // decides where the menu leaves for
    int m_waitOnFramesDueToSystemDialog = NumDialogWaitFrame;
    bool showBackArrows = true;
    std::vector<TouchInfo> registeredTouchInputs;
};

} // namespace lf
