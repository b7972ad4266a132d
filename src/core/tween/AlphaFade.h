#pragma once

#include <algorithm>

namespace lf {

// One frame of a fade by `speed` alpha: up until `maxAlpha` is reached, which the last step may pass;
// down until `minAlpha`, on which it ends exactly. True once the fade is over.
inline bool StepAlphaFade(float& alpha, bool isShow, float speed, float maxAlpha, float minAlpha)
{
    if (isShow) {
        alpha += speed;
        return alpha >= maxAlpha;
    }
    alpha = std::max(alpha - speed, minAlpha);
    return alpha <= minAlpha;
}

} // namespace lf
