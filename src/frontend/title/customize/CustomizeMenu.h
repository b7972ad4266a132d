#pragma once

#include "frontend/title/menu/MandaraUnit.h"

namespace lf {

class Label;

// One of the two answers on the customize screen: a mandala with a name, and its explanation below.
// The selected one is bright and wears its innermost and outermost rings.
class CustomizeMenu final : public Component {
public:
    static constexpr int MENU_MAX_COUNT = 6;
    static constexpr int MENU_MANDARA_COUNT = 7;
    static constexpr int SELECT_LAYER_INNER = 0;
    static constexpr int SELECT_LAYER_OUTER = 6;

    Ref<Label> explain; // with a `LabelFadeColor` beside it
    Fader blackBg;

    void SelectMenu(bool isSelect);
    bool IsSelect() const { return m_isSelect; }

    // `menuIndex` is one of `CustomizeMain::MENU_NAME_*`.
    void updateMenuInfo(int menuIndex);
    void SetMenuInfo(int menuIndex, bool animateChange, bool firstSetting, bool setSelected);
    // Hiding calls off whatever else the answer was doing.
    void VisibleMenu(bool isShow);

    // To one of six places round the screen; any other index means the last target.
    void MoveMenu(int moveIndex, bool isFirstSetting);
    void MoveMenuPos(int index) { updateMenuInfo(index); }
    bool IsMove() const { return m_mover->IsMove(); }

private:
    void Start() override;

    Routine ShowMandara(bool isShow);
    Routine AnimateMenuInfoChange(int menuIndex, bool setSelected);
    Routine setTint();
    void FadeExplanation(bool isShow, float speed, float maxAlpha = 1, float minAlpha = 0);

    std::array<Fader, MENU_MAX_COUNT> m_menuInfo;
    std::array<Ref<MandaraUnit>, MENU_MANDARA_COUNT> m_menuMandaraArray;
    Ref<DirectionObject> m_mover;
    Vec3 m_goalPosVec;
    int m_menuIndex = 0;
    bool m_isSelect = false;
};

} // namespace lf
