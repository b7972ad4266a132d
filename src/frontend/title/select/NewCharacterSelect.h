#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/Transitions.h"

#include <array>

namespace lf {

class BgmSoundPlayer;
class NewMainUI;
class ScoreManager;
class TitleBack;
class TitleDoor;
class TitleManager;
struct Picture;

// The choice of hero, and the launch of the run that the menus have set up.
class NewCharacterSelect final : public TitleBase {
public:
    // One hero's sprites. Picture and names are built out of sight, where they return when not shown.
    struct Poster {
        Fader pic;
        Fader nameHan;
        Fader nameEng;
        Fader back;
        Fader base;
    };

    // Entries of the goal tables.
    static constexpr int CHARACTER_INDEX_PIC = 0;
    static constexpr int CHARACTER_INDEX_NAME_HAN = 3;
    static constexpr int CHARACTER_INDEX_NAME_ENG = 4;

    Ref<TitleManager> m_manager;
    Ref<NewMainUI> m_mainUI;
    Ref<TitleDoor> m_door;
    Ref<TitleBack> m_background;
    Fader m_zivuvirPic;
    Fader m_zivuvirBack;
    Fader m_zivuvirBase;
    Fader m_zivuvirNameHan;
    Fader m_zivuvirNameEng;
    Fader m_girlePic;
    Fader m_girlBack;
    Fader m_girlBase;
    Fader m_girlNameHan;
    Fader m_girlNameEng;
    Fader m_arrowLeft;
    Fader m_arrowRight;
    Fader m_arrowBack;
    Fader m_confirm;
    const Picture* confirmSelected = nullptr;
    Fader m_screenFadeOut;
    Ref<BgmSoundPlayer> m_bgm;
    Ref<ScoreManager> m_scoreManager;

    void StartTitle() override;
    void ProcessKey() override;
    // Whether a key would be answered now.
    bool IsListening() const { return !m_isShowSelect; }

private:
    void Start() override;

    void InitPos();
    void Choose(int heroIndex);
    Poster PosterOf(int heroIndex) const;
    // To the goal, or back to where the sprites started.
    void Slide(int heroIndex, bool isToGoal);
    void Withdraw(int heroIndex);
    void SetControlsActive(bool isActive);
    void Launch();

    Routine ShowSelectCoroutine();
    Routine ArrowAlphaCoroutine();
    Routine SelectCharacter(int heroIndex);
    Routine HideCharacterSelect(bool isGoGameScene);

    // Where the picture and the two names go; entries 1 and 2 belong to no sprite.
    std::array<Vec3, 5> m_zivuvirGoalPos;
    std::array<Vec3, 5> m_girlGoalPos;
    // The picture and the two names where they started.
    std::array<Vec3, 3> m_zivuvirOrgPos;
    std::array<Vec3, 3> m_girlOrgPos;
    bool m_isShowSelect = false; // blocks the keys
    bool m_isArrowStart = false;
    bool m_isArrowStartCoroutine = false;
    int m_nowHeroIndex = -1;
};

} // namespace lf
