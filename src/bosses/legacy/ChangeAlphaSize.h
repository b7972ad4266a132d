#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class Renderer;

// Grows its object and fades its material by fixed steps a frame; looping, it makes a spreading ripple.
class ChangeAlphaSize final : public Component {
public:
    float sizeX = 0;
    float sizeY = 0;
    float sizeSpeed = 0;
    bool isStartSize = false;
    float alphaSpeed = 0;
    bool isFaidIn = false;
    bool isStartFade = false;
    // While it grows, it starts over whenever it has faded away.
    bool isLoop = false;

    void ChangeSize(float x, float y, float speed);
    // The alpha has no bound.
    void ChangeAlpha(bool fadeIn, float speed);
    // Goes back to the starting size and colour, which show with the next step.
    void Reset();

private:
    void Start() override;
    void Update() override;

    Ref<Renderer> m_renderer;
    Vec3 m_startSize, m_size;
    Color m_startColor, m_color;
};

} // namespace lf
