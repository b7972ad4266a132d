#pragma once

#include "engine/scene/Component.h"
#include "frontend/ranking/SScoreInfo.h"

#include <array>

namespace lf {

class DirectionObject;
class HeroControl;
class NewNumbers;
class ScoreManager;
class ScoreUI;
class ToggleSprite;

// The menu over a halted game, with the player's rank and best score. `HeroControl` opens and closes it
// and is told the choice. Opening it submits a score that is the player's best.
class PauseMenu final : public Component {
public:
    // The forms of the menu.
    static constexpr int kPauseForm = 0;
    static constexpr int kGameOverForm = 1;

    // The choices, which are also the numbers of their touch actions.
    static constexpr int kResumeOrContinue = 0;
    static constexpr int kRestart = 1;
    static constexpr int kExit = 2;

    struct MenuOption {
        Ref<DirectionObject> dirObj;
        Ref<ToggleSprite> spriteToggle;
    };

    Ref<DirectionObject> m_pauseFadeOut;
    Ref<DirectionObject> m_leftFlower, m_leftSymbol, m_rightSymbol, m_rightCloud;
    Ref<DirectionObject> m_noLives, m_noLivesShadow;
    Ref<DirectionObject> m_rankBg, m_rankLabel, m_scoreLabel, m_yourBestLabel, m_line;
    Ref<DirectionObject> m_selectionMarker;
    Vec3 markerOffset;
    Ref<GameObject> m_scoreObject, m_rankObject;
    Ref<NewNumbers> currentRank, highScore;
    Ref<HeroControl> m_heroControl;
    Ref<ScoreManager> m_ScoreManager;
    Ref<ScoreUI> scoreUI;

    // Keys are read from the next frame on, until one choice has been made or the menu is hidden.
    void ShowMenu(int type);
    void HideMenu();
    int GetPauseType() const { return m_pauseType; }
    // The entry that Enter on keys or a pad chooses.
    int GetSelection() const { return m_currentOptionId; }

    void ControllerStatusChange(bool newStatus) { RefreshPauseMenu(newStatus); }
    void setHighScoreDisplay();
    void updateRankNumber(bool success, const std::vector<SScoreInfo>& rows);

private:
    void Start() override;

    MenuOption FindOption(std::string_view name) const;
    void SetPanelShown(bool isShown);
    void RefreshPauseMenu(bool isPadConnected);
    void Select(int optionId);
    void ShowMarker();
    Routine ProcessKeys();
    std::optional<int> ReadPad();
    std::optional<int> ReadTouch();
    void StopListening();
    SScoreInfo CachedRow(int mode) const;

    MenuOption menuResume, menuRestart, menuExit, menuContinue;
    std::array<MenuOption, 3> m_menuOptions;
    int m_currentOptionId = 0;
    int m_pauseType = kPauseForm;
    bool m_isListening = false;
};

} // namespace lf
