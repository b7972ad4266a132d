#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/menu/MandaraUnit.h"

namespace lf {

class CustomizeMenu;
class SpriteRenderer;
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
    // The questions' headings.
    Fader m_soulColGauge;
    Fader m_secondSoulCol;
    Fader m_lifeType;
    Fader m_arrowBack;
    Fader m_confirm;
    const Picture* confirmPressed = nullptr;
    const Picture* confirmNormal = nullptr;
    // An answer's index is the value that it stores.
    std::array<Ref<CustomizeMenu>, CUSTOMIZE_MENU_COUNT> m_customizeMenuArray;
    // By question, the answers that the two show.
    static constexpr std::array<std::array<int, CUSTOMIZE_MENU_COUNT>, QuestionCount> m_customMenuIndexArray =
        {{{MENU_NAME_GRAZE, MENU_NAME_ATTACK},
          {MENU_NAME_BOMB, MENU_NAME_GAUGE},
          {MENU_NAME_HP, MENU_NAME_COUNT}}};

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
    std::array<Fader, QuestionCount> Headings() const
    {
        return {m_soulColGauge, m_secondSoulCol, m_lifeType};
    }

    Routine ShowCustomizeMenu();
    Routine HideCostomizeMenu(bool back);
    Routine resetConfirmBtn();

    std::array<Ref<MandaraUnit>, MAIN_MANDARA_COUNT> m_mainMandaraArray;
    Ref<SpriteRenderer> m_confirmBtn;
    int m_nowMenuState = CUSTOMIZE_SELECT_ADD_GAUGE;  // the question
    int m_nowMenuSelect = CUSTOMIZE_SELECT_ADD_GAUGE; // whose heading shows and whose setting is written
    int m_mandaraMoveState = 0;                       // 1 while the keys are taken
};

} // namespace lf
