#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class BGMPlayer;
class BossRushManager;
class BulletManager;
class CameraMover;
class CameraShake;
class DirectionObject;
class Hero;
class SoulCollectDirection;

// Opens and closes a play scene. It keeps the cover up until bullets and music are ready, then raises
// `EnvValue::LOADING_END`, which the stage waits for.
class GameManager final : public Component {
public:
    // The cover: it starts opaque, and must stay active or the stage can never end.
    Ref<DirectionObject> m_fadeOut;
    Ref<BGMPlayer> m_bgmPlayer;

    // Fades out and leaves for the next scene; in boss rush, calls up the next boss instead.
    void StageEnd();
    void DestroyBulletList();
    // Turns the enemy bullets into souls and shows the banner.
    void StartSoulCollectMode();

    // Counts a graze, unless the last one was only a few frames ago.
    void AddGraze();
    // One tick of the frame counter that `AddGraze` goes by.
    void PorcessGraze();
    int GrazeCount() const { return grazeCount; }

private:
    void Awake() override;
    void Start() override;
    void Update() override { PorcessGraze(); }

    Routine LoadGate();
    Routine GameEnd();

    Ref<BulletManager> bulletManager;
    Ref<SoulCollectDirection> soulCollectDrection;
    Ref<BossRushManager> m_bossRushManager;
    Ref<CameraShake> cameraShake;
    Ref<CameraMover> uiCamera;
    Ref<Hero> hero;
    int grazeCount = 0;
    int nowGrazeFrame = 0;
};

} // namespace lf
