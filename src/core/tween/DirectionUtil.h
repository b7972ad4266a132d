#pragma once

#include "core/Pausable.h"

namespace lf {

class Renderer;

// Moves its object with a changing speed, fades its material and spins it round a pivot; all three hold
// still during the pause. Whatever was started before its first frame is called off by it.
class DirectionUtil final : public Pausable {
public:
    Ref<GameObject> pivot;

    // Prepares a move and puts the object at its start. `moveSpeed` is the fraction of the way per frame,
    // and changes by `upSpeed` each frame, but never down to a standstill.
    void SetMover(float nowPosX, float nowPosY, float targetX, float targetY, float moveSpeed, float upSpeed,
                  bool isLocal = false);
    // The same, but it drifts on past the target until it is halted.
    void SetMover2(float nowPosX, float nowPosY, float targetX, float targetY, float moveSpeed, float upSpeed,
                   bool isLocal = false);
    void StartMove(bool isStart) { isMover = isStart; }
    bool IsMoveEnd() const { return !isMover; }

    // Prepares a fade from the material's present colour: up to 1, or down to 0 and off.
    void SetAlphaMode(bool alphamode, float Speed);
    void StartAlpha(bool isStart);

    // The turn per frame grows by `spinUp` degrees each frame.
    void SetRotate(bool isStart, float spinUp);

    static constexpr float GetLinear(float v0, float v1, float t) { return Lerp(v0, v1, t); }

private:
    void Start() override;
    void Update() override;

    void StepMove();
    void StepDrift();
    void Advance(float minSpeed);
    void Place(Vec2 position);
    void StepFade();

    Vec2 m_start;
    Vec2 m_target;
    float distance = 0;
    float speed = 0;
    float addSpeed = 0;
    bool isMover = false;
    bool isMover2 = false;
    bool isLocalPos = false;

    Ref<Renderer> m_renderer;
    Color color;
    float alphaSpeed = 0;
    bool isAlpha = false;
    bool isAlphaMode = false;

    float rotateDir = 0;
    float rotSpeed = 0;
    bool isRotate = false;
};

} // namespace lf
