#pragma once

#include "engine/scene/Component.h"

namespace lf {

class DirectionObject;
class Label;
class SpriteRenderer;
class TutoHero;

// A scripted demonstration of the controls in five lessons, for keys or for fingers, whichever the player
// was using when it began. The only input is skipping it.
class TutorialManager final : public Component {
public:
    static constexpr Color m_orgColor{1, 1, 1, 1};
    static constexpr Color m_halfColor{1, 1, 1, 0.5f};

    Ref<TutoHero> m_tutoHero;
    Ref<SpriteRenderer> m_keyZ, m_keyX, m_keyC;
    Ref<SpriteRenderer> m_touchZ, m_touchX, m_touchC;
    Ref<GameObject> m_tutoEnemy;
    Ref<GameObject> m_enemyBullet;
    Ref<GameObject> m_uiBomb;
    Ref<DirectionObject> m_fadeOut;
    Ref<Label> m_tutoTextBox;

    void UpdateExternalControllerStatus(bool status);
    // Lessons count from 0.
    void SetText(int textNum);

private:
    // The picture of a key, or of the gesture that stands for it.
    struct Hint {
        Ref<SpriteRenderer> picture;
        bool isBlinking = false;
    };

    void Start() override;
    void Update() override { KeyProcess(); }

    void KeyProcess();

    Routine ProcessTutorial();
    Routine TeachShots();
    Routine TeachGrazing();
    Routine TeachSoulCollect();
    Routine TeachSecondCollect();

    void Blink(Hint& hint) { StartRoutine(KeyCoroutine(&hint)); }
    Routine KeyCoroutine(Hint* hint);
    Routine MoveEnemyCoroutine();
    Routine GoGameScene();
    void SetGauge(float gauge);

    Hint keyZ, keyX, keyC;
    float m_gauge = 0;
    bool m_canSkip = false;
    bool m_externalControllerConnected = false;
};

} // namespace lf
