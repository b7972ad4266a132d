#pragma once

#include "core/Pausable.h"

namespace lf {

class SpriteRenderer;

// Slides its object and fades its sprite, starting with the next frame. A move's speed is the fraction
// of the way per frame, a fade's the alpha per frame. Starting one while another runs replaces the goal
// and leaves both running, so the new one goes twice as fast.
class DirectionObject final : public Pausable {
public:
    static constexpr float SCREEN_START_X = -5.3f;
    static constexpr float SCREEN_START_Y = -4.9f;
    static constexpr float SCREEN_WIDHT = 10.6f;
    static constexpr float SCREEN_HEIGHT = 11.6f;

    // Needed for fades. A sprite that starts transparent is switched off.
    bool isSpriteRenderer = true;

    // Moves in the plane put the object at depth 0, or where the last `StartMoveZ` left it.
    // To a point in per cent of the screen.
    void StartMove(float xPer, float yPer, float moveSpeed, bool isLocal);
    // Does nothing on an inactive object.
    void StartMove(Vec3 pos, float moveSpeed, bool isLocal = false, bool isNoPause = false);
    // The last tenth of the way goes at `endSpeed`.
    void StartMove(Vec3 pos, float moveSpeed, float endSpeed, bool isLocal);
    void StartMoveZ(Vec3 pos, float moveSpeed, bool isLocal);
    // The object lands on its target in the next frame, unless the pause holds it.
    void StopMove();
    bool IsMove() const { return isStartMove; }
    // One step of the present move, at the progress `path`.
    void UpdateMovePos(float path);

    // Fades always run through the pause. A fade-in may overshoot `maxAlpha`; a fade-out ends on
    // `minAlpha` and switches the sprite off. On an inactive object this only switches the sprite on.
    void StartAlpha(bool isShow, float fadeSpeed, bool isPauseMode = false, float maxAlpha = 1,
                    float minAlpha = 0);
    // Also activates the object, or for 0 deactivates it.
    void SetAlpha(float alpha);
    float Alpha();
    bool IsAlphaStart() const { return isAlphaStart; }
    // Deactivates the object if it is transparent a moment from now.
    Routine checkIfNeedToDisable();

    static constexpr float GetLinear(float v0, float v1, float t) { return Lerp(v0, v1, t); }

private:
    enum class MoveKind { Plane, NoPause, ChangeSpeed, Depth };

    void Awake() override;

    void BeginMove(MoveKind kind, Vec3 pos, float moveSpeed, bool isLocal);
    // One routine per kind of move; all four share the steps of `RunMove`.
    Routine ProcessMove() { return RunMove(MoveKind::Plane); }
    Routine ProcessMoveNoPause() { return RunMove(MoveKind::NoPause); }
    Routine ProcessMoveChangeSpeed() { return RunMove(MoveKind::ChangeSpeed); }
    Routine ProcessMoveZ() { return RunMove(MoveKind::Depth); }
    Routine RunMove(MoveKind kind);
    void StepMove(float step, bool movesInDepth);
    void Place(Vec3 position);
    Routine ProcessAlpha();
    SpriteRenderer& Sprite();

    Vec3 nowPosVec;
    Vec3 targetPosVec;
    Vec3 goalPosVec;
    float moveDistance = 0;
    float speed = 0;
    float changeSpeed = 0;
    bool isStartMove = false;
    bool isLocalPos = false;

    Ref<SpriteRenderer> sRenderer;
    Color color;
    float m_maxAlpha = 1;
    float m_minAlpha = 0;
    float alphaSpeed = 0;
    bool isAlphaStart = false;
    bool isAlphaShow = false;
};

} // namespace lf
