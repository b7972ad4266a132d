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

    Ref<TitleManager> m_manager;
    Ref<NewMainUI> m_mainUI;
    Ref<TitleDoor> m_door;
    Ref<TitleBack> m_background;
    std::array<Poster, 2> m_posters; // by hero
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
    struct Places {
        Vec3 pic;
        Vec3 nameHan;
        Vec3 nameEng;
    };

    void Start() override;

    void InitPos();
    void Choose(int heroIndex);
    void Slide(int heroIndex, const Places& places);
    void Withdraw(int heroIndex);
    void SetControlsActive(bool isActive);
    void Launch();

    Routine ShowSelectCoroutine();
    Routine ArrowAlphaCoroutine();
    Routine SelectCharacter(int heroIndex);
    Routine HideCharacterSelect(bool isGoGameScene);

    std::array<Places, 2> m_goalPos;
    std::array<Places, 2> m_orgPos;
    bool m_isShowSelect = false; // blocks the keys
    bool m_isArrowStart = false;
    bool m_isArrowStartCoroutine = false;
    int m_nowHeroIndex = -1;
};

} // namespace lf
