#pragma once

#include "engine/scene/Component.h"

namespace lf {

// A burst that plays once and destroys itself: its children "ExplosionPic", "ExplosionPic2" and
// "ExplosionPic3" fly apart and slow down. It ignores the pause.
class BaseExplosion final : public Component {
private:
    void Start() override;
    void Update() override;

    // Moves one piece along its direction by its speed, which then falls off.
    static void MovePiece(GameObject& piece, Vec3& at, Vec3& step, float& speed, int dir);

    Ref<GameObject> explosion1, explosion2, explosion3;
    Vec3 explosion1Vec, explosion2Vec, explosion3Vec;             // where the pieces are
    Vec3 nextExplosion1Vec, nextExplosion2Vec, nextExplosion3Vec; // their last steps
    float explosion1Speed = 0.3f, explosion2Speed = 0.3f, explosion3Speed = 0.3f;
    int dir1 = 0, dir2 = 0, dir3 = 0; // each in its own third of the circle
};

} // namespace lf
