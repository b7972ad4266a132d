#pragma once

#include "engine/scene/Component.h"

namespace lf {

class AnimatedSprite;

// The picture of a bullet that is an object of its own rather than a quad in a batch.
class BulletPic final : public Component {
public:
    std::string sortingLayerName = "Default";
    Ref<GameObject> pivot;

    // An object has the one picture that it was built with.
    void SetBulletPic(int /*picNum*/) {}
    void StartAni();
    void SetDir(float dir);
    // Swings it about `pivot` to point its top along `dir`.
    void SetHeroBulletDir(float dir);

private:
    void Start() override;

    Ref<AnimatedSprite> AniSprite;
    Rotation rotInit;
    float m_dir = 0;
};

} // namespace lf
