#pragma once

#include "engine/scene/Component.h"

namespace lf {

class DirectionObject;
class DirectionUtil;
class FxSoundPlayer;

// Announces the soul modes: the label of a full gauge, the banner of a soul collect and the dark flash
// of a second collect.
class SoulCollectDirection final : public Component {
public:
    // Where the pieces wait, off screen.
    static constexpr Vec3 kReadyRest{-6.45f, 5.87f, 0};
    static constexpr Vec3 kSoulRest{-8.3f, 3.85f, 0};
    static constexpr Vec3 kModeRest{7.44f, 2.22f, 0};

    Ref<DirectionObject> m_soulColPic;
    Ref<DirectionObject> m_modePic;
    Ref<DirectionObject> m_leftWing;
    Ref<DirectionObject> m_rightWing;

    void StartSoulColReady();
    void StartSoulCollect();
    void StartSoulFadeOut();

private:
    enum class Step { Enter, Hold, Leave };

    void Start() override;
    void Update() override;

    void Init();
    void EnableRenderers(bool isEnabled);
    void FadeWings(bool isShow, float speed);
    Routine WithdrawReadyLabel();
    Routine EndFlashWhenDark();

    Ref<DirectionUtil> soulColAlpha;
    Ref<DirectionObject> soulColReady;
    Ref<FxSoundPlayer> sfxPlayer;
    bool isStart = false;
    Step directionStep = Step::Enter;
    int m_waitFrame = 0;
};

} // namespace lf
