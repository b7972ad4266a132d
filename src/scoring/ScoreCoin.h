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

    bool IsFlying() const { return isStart; }

private:
    enum class Ship { NotChosen, Player1, Player2 };

    void Awake() override;

    void PorcessSpawnMotion();
    void BeginHoming();
    void ProcessGoHero(const Payees& payees);
    static Ship ChooseShip(InGameUI& ingameUI);

    bool isStart = false;
    bool isSetPos = false;
    int moveState = STATE_RISE;
    Ship heroSelectState = Ship::NotChosen;
    float speed = 0;              // of the hop, in units per second
    float moveSpeed = 0;          // the part of the way home covered in a frame
    float moveDistance = 0;       // the part covered so far
    float startX = 0, startY = 0; // where homing began
    Ref<ParticleSystem> m_soulAniParticle;
};

} // namespace lf
