#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/menu/MandaraUnit.h"

namespace lf {

class CustomizeMenu;
class TitleManager;
struct Picture;

// The customize mode's three questions of rule, one after the other, each with two answers.
class CustomizeMain final : public TitleBase {
public:
    static constexpr int MAIN_MANDARA_COUNT = 8;
    static constexpr int CUSTOMIZE_MENU_COUNT = 2;

    enum Question {
        CUSTOMIZE_SELECT_ADD_GAUGE,
        CUSTOMIZE_SELECT_SECOND_COLLECTION,
        CUSTOMIZE_SELECT_LIFE_TYPE,
        QuestionCount
    };
    enum Answer {
        MENU_NAME_GRAZE,
        MENU_NAME_COUNT,
        MENU_NAME_GAUGE,
        MENU_NAME_ATTACK,
        MENU_NAME_HP,
        MENU_NAME_BOMB
    };

    Ref<TitleManager> m_manager;
    Fader m_fadeOut; // the backdrop that the main menu leaves up
    Fader m_titleBg;
    std::array<Fader, QuestionCount> m_headings;
    Fader m_arrowBack;
    Fader m_confirm;
    const Picture* confirmPressed = nullptr;
    const Picture* confirmNormal = nullptr;
    // An answer's index is the value that it stores.
    std::array<Ref<CustomizeMenu>, CUSTOMIZE_MENU_COUNT> m_customizeMenuArray;

    void StartTitle() override { StartRoutine(ShowCustomizeMenu()); }
    void ProcessKey() override;

private:
    void Start() override;

    void Select(int value);
    void Cancel();
    void Confirm();
    // Stores the selected answer.
    void SelectCustomizeInfo();
    void TurnToQuestion(int step);
    void MoveSelectPosition();
    // Any `state` but a question's shows no heading.
    void ShowTopMenu(int state);
    void SetConfirmPicture(const Picture* picture);

    Routine ShowCustomizeMenu();
    Routine HideCostomizeMenu(bool back);
    Routine resetConfirmBtn();

    std::array<Ref<MandaraUnit>, MAIN_MANDARA_COUNT> m_mainMandaraArray;
    int m_nowMenuState = CUSTOMIZE_SELECT_ADD_GAUGE;
    bool m_isListening = false;
};

} // namespace lf
