#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Fades the label beside it, through the pause too. Overlapping fades both step the alpha.
class LabelFadeColor final : public Component {
public:
    // `speed` is alpha per frame. A fade-in may overshoot `maxAlpha`; a fade-out ends on `minAlpha`.
    void StartAlpha(bool isShow, float speed, float maxAlpha = 1, float minAlpha = 0);

private:
    Routine ProcessAlpha();

    Color color;
    float m_maxAlpha = 1;
    float m_minAlpha = 0;
    float alphaSpeed = 0;
    bool isAlphaStart = false;
    bool isAlphaShow = false;
};

} // namespace lf
