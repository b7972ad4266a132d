#pragma once

#include "engine/scene/Component.h"

namespace lf {

class DirectionObject;
class InputPlayer;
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
    // The pictures that blink: 1 Z, 2 X, 3 C.
    enum KeyType { KEY_Z = 1, KEY_X, KEY_C };

    void Start() override;
    void Update() override
    {
        KeyProcess();
        ProcessTutorial();
    }

    void KeyProcess();
    // One step of the script a frame.
    void ProcessTutorial();
    // Whether `seconds` have passed since the present wait began.
    bool IsWaitOver(float seconds) const;
    // On to the next step, whose wait begins now unless `isKeepingTime`.
    void NextStep(bool isKeepingTime = false);
    void SetGauge(float gauge);

    void Blink(KeyType type) { StartRoutine(KeyCoroutine(type)); }
    Routine KeyCoroutine(int type);
    Routine MoveEnemyCoroutine();
    Routine GoGameScene();

    int m_tutoState = 0;
    double m_time = 0;
    bool m_keyLoopC = false;
    bool m_keyLoopX = false;
    bool m_keyLoopZ = false;
    float m_gauge = 0;
    // The pictures in use: of keys with a pad, of gestures without.
    Ref<SpriteRenderer> keyZ, keyX, keyC;
    const InputPlayer* m_playerInput = nullptr;
    bool m_externalControllerConnected = false;
};

} // namespace lf
