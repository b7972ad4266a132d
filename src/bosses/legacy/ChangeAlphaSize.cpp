/*
 * Fades an object's colour and grows its scale by a fixed step per update, each once its own
 * method has started it. `Start` stores the first size and colour, which a loop goes back to.
 */
#include "bosses/legacy/ChangeAlphaSize.h"

#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace lf {

void ChangeAlphaSize::Start()
{
    m_renderer = GetComponent<Renderer>();
    m_startSize = transform.LocalScale();
    m_startColor = m_renderer->material.color;
    Reset();
}

void ChangeAlphaSize::Update()
{
    if (isStartFade) {
        m_color.a += isFaidIn ? alphaSpeed : -alphaSpeed;
        m_renderer->material.color = m_color;
    }
    if (isStartSize) {
        // Growth stops at the target, and a target below the present size is taken at once.
        m_size.x = std::min(m_size.x + sizeSpeed, sizeX);
        m_size.y = std::min(m_size.y + sizeSpeed, sizeY);
        transform.SetLocalScale(m_size);
        // Checked only while sizing runs. `Reset` changes the copies, which the next update writes
        // to the object.
        if (isLoop && m_color.a <= 0)
            Reset();
    }
}

void ChangeAlphaSize::ChangeSize(float x, float y, float speed)
{
    sizeX = x;
    sizeY = y;
    sizeSpeed = speed;
    m_size = transform.LocalScale();
    isStartSize = true;
}

void ChangeAlphaSize::ChangeAlpha(bool fadeIn, float speed)
{
    isFaidIn = fadeIn;
    alphaSpeed = speed;
    m_renderer = GetComponent<Renderer>();
    m_color = m_renderer->material.color;
    isStartFade = true;
}

void ChangeAlphaSize::Reset()
{
    m_size = m_startSize;
    m_color = m_startColor;
}

} // namespace lf
