/*
 * Fades a label by stepping a private copy of its colour once a frame, in a routine that ends when
 * `StepAlphaFade` returns true.
 */
#include "core/tween/LabelFadeColor.h"

#include "core/tween/AlphaFade.h"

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
        if (StepAlphaFade(color.a, isAlphaShow, alphaSpeed, m_maxAlpha, m_minAlpha))
            isAlphaStart = false;
        // The whole colour is written, so a tint given to the label during the fade gives way to
        // the copy.
        label->color = color;
    }
}

} // namespace lf
