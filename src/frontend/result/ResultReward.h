#pragma once

#include "engine/scene/Component.h"

namespace lf {

class DirectionObject;
class SpriteRenderer;
class UIKeyController;
struct Picture;

// The result screen's backdrop (the child "StageBack" followed by the stage number), and the choice
// between more bombs and more lives that leads into the next stage. It must start before `ResultManager`.
class ResultReward final : public Component {
public:
    // Also the numbers of the custom actions that choose them by touch.
    static constexpr int REWARD_BOMB = 0;
    static constexpr int REWARD_LIFE = 1;

    Ref<DirectionObject> m_textReward, m_textOr, m_textSoulAttack, m_textLife;
    Ref<DirectionObject> m_selectSoulAttack, m_selectLife;
    Ref<DirectionObject> m_blackBack;
    const Picture* m_SoulAttackSelected = nullptr;
    const Picture* m_LifeSelected = nullptr;
    Ref<GameObject> m_uiBomb, m_uiLife;
    Ref<UIKeyController> m_control;

    void ShowBack();
    void ShowReward();
    void SelectReward(int rewardId);
    void ControllerStatusChanged(bool newStatus);

private:
    void Start() override;

    Routine FadeBackIn();
    Routine DarkenBack();
    Routine ShowRewardCorutine();
    Routine KeyCoroutine();
    // The reward that this frame's input chooses, if any.
    std::optional<int> ReadChoice();
    Routine StartGameScene();

    int m_selectReward = REWARD_BOMB;
    // As they were when the screen opened.
    int m_lifeCount = 0;
    int m_bombCount = 0;
    Ref<SpriteRenderer> m_back; // absent for a stage that has none
    Color m_backColor;
};

} // namespace lf
