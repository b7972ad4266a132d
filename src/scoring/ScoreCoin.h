#pragma once

#include "core/Pausable.h"

namespace lf {

class InGameUI;
class NewNumbers;
class ParticleSystem;
class ScoreUI;
class Util;

// A soul: it hops, homes on a ship, pays the soul count into the score and raises the count by one.
// `ScoreSoulManager` drives it. Its trail is on the child "soul_ani".
class ScoreCoin final : public Pausable {
public:
    static constexpr int STATE_RISE = 0;
    static constexpr int STATE_HOMING = 1;

    // Whom coins fly to and pay, looked up once for all of them.
    struct Payees {
        Ref<Util> util;
        Ref<ScoreUI> scoreUI;
        Ref<NewNumbers> spiritGem;
        Ref<InGameUI> ingameUI; // in co-op only
    };

    // A coin taken in flight keeps its speed, its progress and its ship.
    void StartScoreItem(Vec3 pos, int state);
    // Sizes the trail by the ship's mode.
    void SetSoulColMode(int mode);
    void UpdateSoul(const Payees& payees);
    void InitScoreItem();

    bool IsFlying() const { return m_isStart; }

private:
    enum class Ship { NotChosen, Player1, Player2 };

    void Awake() override;

    void PorcessSpawnMotion();
    void BeginHoming();
    void ProcessGoHero(const Payees& payees);
    static Ship ChooseShip(InGameUI& ingameUI);

    bool m_isStart = false;
    bool m_isSetPos = false;
    int m_moveState = STATE_RISE;
    Ship m_heroSelectState = Ship::NotChosen;
    float m_speed = 0;        // of the hop, in units per second
    float m_moveSpeed = 0;    // the part of the way home covered in a frame
    float m_moveDistance = 0; // the part covered so far
    Vec2 m_start;
    Ref<ParticleSystem> m_soulAniParticle;
};

} // namespace lf
