#include "core/tween/LabelFadeColor.h"

#include "engine/ui/Label.h"

namespace lf {

void LabelFadeColor::StartAlpha(bool isShow, float speed, float maxAlpha, float minAlpha)
{
    color = GetComponent<Label>()->color;
    m_maxAlpha = maxAlpha;
    m_minAlpha = minAlpha;
    alphaSpeed = speed;
    isAlphaShow = isShow;
    isAlphaStart = true;
    StartRoutine(ProcessAlpha());
}

Routine LabelFadeColor::ProcessAlpha()
{
    const Ref<Label> label = GetComponent<Label>();
    while (isAlphaStart) {
        co_await NextFrame();
        color.a = isAlphaShow ? color.a + alphaSpeed : std::max(color.a - alphaSpeed, m_minAlpha);
        label->color = color;
        if (isAlphaShow ? color.a >= m_maxAlpha : color.a <= m_minAlpha)
            isAlphaStart = false;
    }
}

} // namespace lf
