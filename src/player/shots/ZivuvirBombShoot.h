#pragma once

#include "bullets/Missile2D.h"
#include "engine/scene/Component.h"

#include <array>

namespace lf {

class CameraShake;
class ParticleSystem;
class SpriteRenderer;
class Target2D;

// One column of the bomb. It flares up harmlessly and then, as it dies down, hurts each enemy in it
// once. It hides itself in its first frame.
class ZivuvirBombShoot final : public Component {
public:
    Color bombColor; // the column drives its alpha
    Ref<SpriteRenderer> glow;

    void StartBomob();

private:
    struct Flame {
        Ref<ParticleSystem>& particles;
        Color& orgColor; // as the scene gave it
    };

    void Awake() override;
    void Start() override;

    Routine Burn();
    void FlareUp();
    void DieDown();
    void TintFlames();
    std::array<Flame, 3> Flames();

    Missile2D missile{Missile2D::MissileType::Bomb};
    Ref<ParticleSystem> bomb0, bomb1, bomb2;
    Color orgBomb0Color, orgBomb1Color, orgBomb2Color;
    std::vector<const Target2D*> hitTargets; // only ever compared
    Ref<CameraShake> camera;
    bool isBombStart = false;
    bool isVisible = false; // it has flared up
    int visibleStep = 0;    // nothing counts it
    float speed = 0.04f;    // of the alpha, each frame
};

} // namespace lf
