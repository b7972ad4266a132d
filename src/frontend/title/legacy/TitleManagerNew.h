#pragma once

#include "engine/scene/Scene.h"

#include <array>
#include <optional>

namespace lf {

class BgmSoundPlayer;
class CameraShake;
class CloudUI;
class DirectionObject;
class FxSoundPlayer;
class TitleControl;
class TitleHero;

// The director of the legacy title: the studio mark, the clouds drawing in, the doors opening on the
// title and its three entries one after another, then the menu. Its start entry leads nowhere and its
// character select is never opened; only "exit" does what it says.
class TitleManagerNew final : public Component {
public:
    static constexpr int TITLE_INTRO = 0;
    static constexpr int TITLE_MAIN_MENU = 1;
    static constexpr int TITLE_CHAR_SELECT = 2;
    static constexpr int TITLE_GAME_START = 3;
    static constexpr int TITLE_RETURN_MENU = 4;
    static constexpr int MENU_STATE_MAIN = 0;
    static constexpr int MENU_STATE_CHAR_SELECT = 1;

    // Objects of the scene that nothing here assigns.
    Ref<GameObject> girl;
    Ref<GameObject> zivuvir;

    int titleState = TITLE_INTRO;

    // 1 goes back to the menu and 3 starts the game; anything else does nothing.
    void SetTitle(int state);
    // Puts the cursor on a main-menu entry.
    void SetCursor(int menuIndex);
    bool IsDoorMove() const;
    bool IsDoorClosed() const;
    // The main-menu entry whose picture holds a point of the world.
    std::optional<int> EntryAt(Vec2 point) const;
    // Closes the doors on the menu and opens them on the heroes; nothing calls it.
    Routine ShowCharacterSelect();
    int Step() const { return step; }

private:
    void Start() override;
    void Update() override;

    void ProcessTitleIn();
    void OpenDoor(float speed);
    void CloseDoor(float speed);
    void LeaveMenu();
    Routine WaitDoorShut();
    Routine ReturnToMenu();
    Routine StartGame();

    Ref<FxSoundPlayer> sfxPlayer;
    Ref<DirectionObject> leftBack;
    Ref<DirectionObject> rightBack;
    Ref<DirectionObject> title;
    Ref<DirectionObject> startGame;
    Ref<DirectionObject> option;
    Ref<DirectionObject> exit;
    Ref<DirectionObject> logo;
    Ref<DirectionObject> cursor;
    Ref<DirectionObject> selectCharacter;
    Ref<DirectionObject> grimReaper;
    Ref<CloudUI> cloud;
    Ref<TitleHero> titleHero;
    Ref<BgmSoundPlayer> lobbyBgm;
    Ref<TitleControl> titleControl;
    Ref<CameraShake> cameraShake;
    int step = 0;
    int charStep = 0;
    int eventFrame = 0;
    Vec3 movePos;
    Vec3 cameraPos;
};

} // namespace lf
