#pragma once

#include "core/Pausable.h"
#include "engine/base/Event.h"

namespace lf {

class CoopHero;
class GameTouchControlsManager;
class Hero;
class InGameUI;
class PauseMenu;
class ScoreUI;
class InputPlayer;
struct PadInfo;

// Player 1's controller: it turns keys, pad and taps into the flags that the ship reads. It also owns
// the pause of the whole game and carries out the pause menu's choices.
class HeroControl final : public Component {
public:
    // The arguments of `ProcessOkButton`.
    static constexpr int kOwnCursor = -1;
    static constexpr int kResume = 0; // after a game over, the continue
    static constexpr int kRestart = 1;
    static constexpr int kExit = 2;

    // Where the scene change leads.
    static constexpr int kMoveSceneRestart = 0;
    static constexpr int kMoveSceneTitle = 1;

    // This many taps, each within the timeout of the last, make a skill press.
    int m_debugActivationCount = 2;
    float m_skillActivationTimeout = 0.3f;

    bool isZKeyDown = false;  // auto-fire is on
    bool shootPaused = false; // the game holds the player's fire

    // Whether player 1 now plays by pad or keys rather than by touch, so that the menus show those controls.
    Event<bool> ExternalControllerConnectedStatusChange;

    bool GetLeftKey() const { return isLeftKeyDown; }
    bool GetRightKey() const { return isRightKeyDown; }
    bool GetUpKey() const { return isUpKeyDown; }
    bool GetDownKey() const { return isDownKeyDown; }
    bool GetMovementKey() const { return isMovementKeyDown; }
    Vec2 GetMovementTargetPosition() const { return targetMovementPosition; }
    bool GetSlowMoveKey() const { return isXKeyDown; }
    bool GetSkillKey() const { return isCKeyDown; }
    bool GetShootKey() const { return isZKeyDown && !shootPaused; }
    bool GetLowSpeedKey() const { return isLowSpeed; }
    bool GetOverDriveKey() const { return isOverDrive; }

    int GetControlState() const { return heroState; }
    void SetControlState(int state) { heroState = state; }

    // Lifting the hold also switches auto-fire on.
    void pauseShooting(bool value);
    // Lets go of every key and switches auto-fire on.
    void InitKey();
    // A steering finger's news; `step` leads from where it is back to where it was, in the world.
    void UpdateMovementKey(bool keyPressed, Vec2 step);
    void ProcessDpadInput();
    Vec2 GetWorldPosFromScreenPos(Vec2 screenPoint) const;
    void Vibrate(float motorLevel, float duration);

    bool IsPaused() const { return isEscape; }
    // The game-over pause, which only a menu choice ends.
    void StartPause();
    // The ordinary pause, at player 2's request. It never replaces the game-over pause.
    void CoopPause();
    void ProcessOkButton(int _pauseState);
    void ProcessMoveButton(bool isUp);

    bool IsExternalControllerConnected() const { return m_externalControllerConnected; }
    // Tells the subscribers of a change.
    void UpdateExternalControllerStatus(bool status);
    void OnControllerConnected(const PadInfo& pad);
    void OnControllerDisconnected(const PadInfo& pad);
    void OnControllerPreDisconnect(const PadInfo& pad);

private:
    // The directions that keys or stick ask for right now.
    struct Directions {
        bool left = false, right = false, up = false, down = false;

        static Directions Read(const InputPlayer& input);
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view message) override;

    // Sets the directions asked for. One that is not asked for any more is cleared once the stick is
    // back near the middle, or pushed to the other side.
    void ProcessDirectionInput();
    void ProcessAttackInput();
    // Returns whether the taps make a skill press.
    bool ProcessTaps();

    // Follows the pads and the keyboard. Only a pad plugged in or pulled out, with somebody to hear of it,
    // pauses the game: the keyboard comes and goes whenever the player turns between keys and touch.
    void FollowPads();
    void ProcessPauseKeys();
    void ProcessCursorKeys();
    void TogglePause();
    void Pause(int menuType);
    void Resume();
    void KeepRestartValues();
    void RestoreRestartValues() const;
    Routine ChangeScene();
    void ExitToTitle();
    void Restart();

    bool isLeftKeyDown = false, isRightKeyDown = false, isUpKeyDown = false, isDownKeyDown = false;
    bool isLowSpeed = false, isOverDrive = false; // nothing asks for these; they stay off
    bool isCKeyDown = false;                      // the skill, for one frame
    bool isXKeyDown = false;                      // slow mode
    bool isMovementKeyDown = false;
    Vec2 targetMovementPosition;
    int heroState = 0;

    double m_lastSkillTapTimestamp = 0;
    int m_touchCountOnLastTap = 0;
    int m_continuousSkillTaps = 0;

    bool isEscape = false; // the game is paused
    bool m_isGameOverPause = false;
    bool m_isChangeScnee = false;
    bool pauseTrigger = false;
    bool keysReleased = true;
    int pauseState = kResume;
    int moveSceneState = kMoveSceneRestart;
    int waitFrame = 0;                          // since the choice that changes the scene
    bool m_externalControllerConnected = false; // a pad, or the keyboard
    bool m_isPadPlugged = false;                // a pad, not the keyboard
    // The counters as the scene began with them; a restart puts them back.
    std::string m_restartHighScore, m_restartScore, m_restartScoreItemAll;
    int m_restartScoreItemCount = 0, m_restartLifeCount = 0, m_restartBombCount = 0;
    int m_restartCoopLifeCount = 0, m_restartCoopBombCount = 0;

    InputPlayer* m_playerInput = nullptr; // player 1's keys, pad and sticks
    Ref<Hero> player;
    Ref<CoopHero> m_coopHero; // absent outside co-op
    Ref<InGameUI> ingameUI;
    Ref<ScoreUI> scoreUI;
    Ref<PauseMenu> pauseMenu;
    Ref<GameTouchControlsManager> controlsManager;
};

} // namespace lf
