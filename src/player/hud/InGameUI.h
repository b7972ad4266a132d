#pragma once

#include "engine/scene/Scene.h"

#include <array>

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
    int GetLifeCount() const { return lifeCount; }
    int GetBombCount() const { return bombCount; }
    int GetCoopLifeCount() const { return coopLifeCount; }
    int GetCoopBombCount() const { return coopBombCount; }

    void MoveBackUI(int type, float speed);
    int GetIngameUIState() const { return uiState; }

    // The pause button is for fingers, so it hides while a pad is connected.
    void ChangeUiByControllerStatus(bool newStatus);

private:
    using IconRow = std::array<Ref<GameObject>, LIFE_MAX_COUNT>;
    static_assert(BOMB_MAX_COUNT == LIFE_MAX_COUNT);

    // What a stored count and its row of icons have in common. Player 2's rows stay empty outside co-op.
    struct Counter {
        int& count;
        IconRow& icons;
        const char* key = nullptr;
        int revealed = 0;

        void Load(const char* storedKey);
        void MakeIcons(const Template& icon, RowPlace place);
        void Set(int newCount);
        void RevealNext();
        bool IsRevealed() const { return !icons[0] || revealed >= count; }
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
    IconRow m_lifeArray;
    IconRow m_bombArray;
    IconRow m_coopHeroLifeArray;
    IconRow m_coopHeroBombArray;
    int lifeCount = 0;
    int bombCount = 0;
    int coopLifeCount = 0;
    int coopBombCount = 0;
    Counter m_lives{lifeCount, m_lifeArray};
    Counter m_bombs{bombCount, m_bombArray};
    Counter m_coopLives{coopLifeCount, m_coopHeroLifeArray};
    Counter m_coopBombs{coopBombCount, m_coopHeroBombArray};
    int uiState = CLOSE_DOOR;
};

} // namespace lf
