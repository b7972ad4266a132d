#pragma once

#include "core/Pausable.h"

namespace lf {

class Renderer;

// A background layer whose picture rolls past for ever, and which can fade, tilt and change speed. Its
// object needs a renderer. The pause holds the rolling and the tilt, but not a fade or a speed ramp.
class BackRoad final : public Pausable {
public:
    float speed = 0.1f; // pictures a second
    // Given to the renderer at the start; empty keeps the renderer's own.
    std::string sortingLayer;
    bool isDownMove = true; // otherwise sideways
    bool isStart = true;

    void SetActive(bool isActive) { gameObject.SetActive(isActive); }
    void SetMove(bool isMoveStart) { isStart = isMoveStart; }
    void SetSpeed(float moveSpeed) { speed = moveSpeed; }
    // Adds `addMoveSpeed` every frame until the speed has passed `moveSpeed`.
    void SetSpeed(float moveSpeed, float addMoveSpeed);
    // Tilts from upright to `value` degrees about the x axis, by `step` degrees a frame.
    void SetRot(int type, float value, float step);
    // Fades the material's colour by `step` a frame.
    void StartAlpha(bool isShow, float step);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Tilt();
    void Scroll();
    Routine ProcessAlpha();
    Routine ProcessChangeSpeed();

    Ref<Renderer> m_renderer;
    float x = 0, y = 0;
    float rotValue = 0, rotSpeed = 0;
    bool isRotMoveStart = false;
    float alphaSpeed = 0;
    bool isAlphaShow = false, isAlphaStart = false;
    float endSpeed = 0, addSpeed = 0;
    bool isChangeSpeed = false;
};

} // namespace lf
