#pragma once

#include "core/BaseObject.h"

namespace lf {

class EnemyMoverNew;
class SEPantterSnakeSubPattern;

// A satellite of the snake. It flies to the station of its role and fires from there until it is sent
// away. Roles 1, 2, 11 and 12 circle the snake's head, 3 to 10 stand still, and any other does nothing.
class SnakeSubObject final : public BaseObject {
public:
    static constexpr float CIRCLE_POS_1_X = -3.91f, CIRCLE_POS_1_Y = 4.3f;
    static constexpr float CIRCLE_POS_2_X = 1.471f, CIRCLE_POS_2_Y = 4.3f;
    static constexpr float ATTACK_POS_1_X = -3.75f, ATTACK_POS_1_Y = 5.02f;
    static constexpr float ATTACK_POS_2_X = 2.3f, ATTACK_POS_2_Y = 5.02f;
    static constexpr float ATTACK_POS_3_X = -1.9f, ATTACK_POS_3_Y = 2.74f;
    static constexpr float ATTACK_POS_4_X = 0.92f, ATTACK_POS_4_Y = 2.74f;
    static constexpr float ATTACK_POS_5_X = -4.17f, ATTACK_POS_5_Y = -0.38f;
    static constexpr float ATTACK_POS_6_X = 4.06f, ATTACK_POS_6_Y = -0.38f;

    // Gives it its role, before its first frame.
    void SetSubObjectState(int state) { m_subObjectState = state; }
    // It stops firing, ends the move that it is on, leaves by the top and destroys itself.
    // Also a named message.
    void OutScreen();

    // `pos` turned counter-clockwise about `center`, by radians.
    static Vec3 GetRotPos(Vec3 pos, Vec3 center, float angle);

private:
    enum class MoveState { Waiting, Flying, Arrived };

    void Start() override;
    void Update() override;
    void OnMessage(std::string_view message) override;

    void AddParts();
    void ProcessCircleObject();
    void ProcessAttack();
    void ProcessCircleObject2();
    void ProcessMoveCircle();
    void TakeStation(Vec2 station, int attackIndex);
    Routine ProcessDestroy();

    Ref<EnemyMoverNew> m_mover;
    Ref<SEPantterSnakeSubPattern> m_pattern;
    int m_subObjectState = 0;
    MoveState m_moveState = MoveState::Waiting;
    bool m_isDestroy = false;
};

} // namespace lf
