#pragma once

#include "core/input/TouchControlsManager.h"
#include "core/input/TouchInfo.h"

namespace lf {

class HeroControl;
struct Touch;

// Steers the hero by dragging anywhere: the ship moves as far as the finger does, not to the finger, so
// that the hand never hides it.
class GameTouchControlsManager final : public TouchControlsManager {
public:
    static constexpr int INGAME_SCREEN = 0;
    static constexpr int PAUSE_SCREEN = 1;
    // The layer "HeroMovementPlane"; the scene needs a `PlaneCollider` on it.
    static constexpr Layer kHeroMovementPlane = 3;

    Ref<HeroControl> m_heroControl;
    Ref<GameObject> m_ingame;
    Ref<GameObject> m_ingameSecondaryPads;
    Ref<GameObject> m_pause;

    bool IsTouchActive() const { return isTouchActive; }
    void ToggleTouch();
    // Where the main camera sees the movement plane at that point; (0, 0) if it does not.
    static Vec2 GetWorldPosFromScreenPos(Vec2 screenPos);
    // Reports a step to the hero; (0, 0) reports the last one again.
    void UpdateTouchScreenPos(Vec2 position);
    void UpdateMenuControls(int screenId);
    bool GetDebugKey() const;

    void OnPauseGame();
    void OnResumeGame();
    void OnFingerDown() {}
    void OnFingerRelease() {}

private:
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view message) override;

    void ConnectTouchController();
    void Follow(const Touch& touch);

    std::vector<TouchInfo> registeredTouchInputs;
    Vec2 m_touchScreenPos; // the last step, in the world and against the finger's motion
    bool isTouchActive = false;
};

} // namespace lf
