/*
 * Sets the renderer's alpha in each LateUpdate from how far the object lies inside the nearest
 * border line.
 */
#include "stage/enemies/EdgeFade.h"

#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// The innermost lines on which a path begins or ends.
constexpr float kSide = 5.2f;
constexpr float kTop = 7.4f;
constexpr float kBottom = -5.5f;
constexpr float kFadeWidth = 0.5f;

} // namespace

void EdgeFade::Awake()
{
    m_renderer = GetComponent<Renderer>();
}

void EdgeFade::OnEnable()
{
    m_renderer->material.color.a = 0;
}

void EdgeFade::LateUpdate()
{
    const Vec3 position = transform.Position();
    // Negative outside the lines, which the clamp turns into 0. At x = 5 in mid-field it is 0.2,
    // so alpha is 0.4.
    const float inset = std::min({kSide - std::abs(position.x), kTop - position.y, position.y - kBottom});
    m_renderer->material.color.a = std::clamp(inset / kFadeWidth, 0.0f, 1.0f);
}

} // namespace lf
