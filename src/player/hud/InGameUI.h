#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class CameraDirection;
class DirectionObject;
class FxSoundPlayer;
class ScoreUI;

// Keeps both players' lives and bombs, shows them as rows of icons and stores every change for the next
// scene. It also works the two doors that close over the field. The counts are loaded in `Start`.
class InGameUI final : public Component {
public:
    static constexpr int LIFE_MAX_COUNT = 6;
    static constexpr int BOMB_MAX_COUNT = 6;

    // What `GetIngameUIState` tells. It changes when the doors begin to move.
    static constexpr int CLOSE_DOOR = 0;
    static constexpr int OPEN_DOOR = 1;

    // The commands of `MoveBackUI`.
    static constexpr int kDoorsOpenWide = 0; // also loads the score
    static constexpr int kDoorsClose = 1;
    static constexpr int kDoorsOpen = 2; // just clear of the view; also loads the score
    static constexpr int kDoorsSlam = 4;
    static constexpr int kDoorsBurstOpen = 5;
    static constexpr int kDoorsRattle = 6;
    static constexpr int kDoorsCloseToLeave = 7; // at the given speed, and under the pause menu too

    // Where a row's first icon is put, and how far each next one stands from it.
    struct RowPlace {
        Vec2 first;
        float step;
    };
    static constexpr RowPlace kSoloLives{{-0.3f, -4}, -0.3f};
    static constexpr RowPlace kSoloBombs{{0.3f, -3.839f}, 0.3f};
    static constexpr RowPlace kPlayer1Lives{{-6, -4}, -0.3f};
    static constexpr RowPlace kPlayer1Bombs{{-2.5f, -3.839f}, 0.3f};
    static constexpr RowPlace kPlayer2Lives{{2, -4.5f}, 0.5f};
    static constexpr RowPlace kPlayer2Bombs{{5.5f, -4.3f}, 0.5f};

    Template m_life;
    Template m_bomb;
    Template m_coopLife;
    Template m_coopBomb;
    Ref<GameObject> m_pauseBtn;
    Ref<ScoreUI> scoreUI;

    // A count above 6 becomes 6.
    void SetLifeCount(int count, bool isCoopHero) { (isCoopHero ? m_coopLives : m_lives).Set(count); }
    void SetBombCount(int count, bool isCoopHero) { (isCoopHero ? m_coopBombs : m_bombs).Set(count); }
    int GetLifeCount() const { return m_lives.count; }
    int GetBombCount() const { return m_bombs.count; }
    int GetCoopLifeCount() const { return m_coopLives.count; }
    int GetCoopBombCount() const { return m_coopBombs.count; }

    void MoveBackUI(int type, float speed);
    int GetIngameUIState() const { return uiState; }

    // The pause button is for fingers, so it hides while a pad is connected.
    void ChangeUiByControllerStatus(bool newStatus);

private:
    // A stored count and its icons. Player 2's have no icons outside co-op.
    struct Counter {
        const char* key = nullptr;
        int maxCount = 0;
        int count = 0;
        int revealed = 0;
        std::vector<Ref<GameObject>> icons;

        void Load(const char* storedKey, int limit);
        void MakeIcons(const Template& icon, RowPlace place);
        void Set(int newCount);
        void RevealNext();
        bool IsRevealed() const { return icons.empty() || revealed >= count; }
    };

    void Start() override;

    void CreateLife();
    void CreateCoopLifeUI();
    Routine RevealIcons();
    void MoveDoors(float leftX, float rightX, float speed, bool isNoPause);
    void OpenDoors(float x, float speed);
    void CloseDoors(float speed, bool isNoPause = false);

    Ref<CameraDirection> cameraDirection;
    Ref<DirectionObject> leftBack;
    Ref<DirectionObject> rightBack;
    Ref<FxSoundPlayer> sfxPlayer;
    Counter m_lives;
    Counter m_bombs;
    Counter m_coopLives;
    Counter m_coopBombs;
    int uiState = CLOSE_DOOR;
};

} // namespace lf
