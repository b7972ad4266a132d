#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

// A burst that plays once and destroys itself: its children "ExplosionPic", "ExplosionPic2" and
// "ExplosionPic3" fly apart and slow down. It ignores the pause.
class BaseExplosion final : public Component {
private:
    struct Piece {
        Ref<GameObject> object;
        int dir = 0;
        float speed = 0;
    };

    void Start() override;
    void Update() override;

    std::array<Piece, 3> m_pieces;
};

} // namespace lf
