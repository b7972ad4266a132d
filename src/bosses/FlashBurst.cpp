/*
 * Draws two bursts of rays, their glowing hearts and a seal, all placed by one age in seconds and
 * dimmed by the sheet's alpha. `Update` advances the age while the sheet shows, messages hold it
 * during a pause, and `Draw` only reads it.
 */
#include "bosses/FlashBurst.h"

#include "core/Pausable.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <numbers>

namespace lf {
namespace {

constexpr int kRays = 12; // of each length

// Turned by `degrees` about z and scaled by `scale`, about `centre`.
Affine Spun(Vec3 centre, float degrees, float scale)
{
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn) * scale, s = std::sin(turn) * scale;
    return {{c, s, 0}, {-s, c, 0}, {0, 0, scale}, centre};
}

} // namespace

float FlashBurst::SheetAlpha() const
{
    // A sheet that is missing or disabled counts as alpha 0, which also resets the age.
    return sheet && sheet->IsEnabled() ? std::clamp(sheet->material.color.a, 0.0f, 1.0f) : 0;
}

void FlashBurst::Update()
{
    // Tested before the pause, so a sheet that goes out while paused still makes the next flash
    // start from age 0.
    if (SheetAlpha() <= 0)
        m_age = 0;
    else if (!m_isPaused)
        m_age += Time::Delta();
}

void FlashBurst::OnMessage(std::string_view message)
{
    if (message == Message::OnPauseGame)
        m_isPaused = true;
    else if (message == Message::OnResumeGame)
        m_isPaused = false;
}

void FlashBurst::Draw(Painter& painter) const
{
    const float alpha = SheetAlpha();
    if (alpha <= 0 || !longRay || !shortRay || !heart || !seal)
        return;
    const Affine model = transform.LocalToWorld();
    // Rises quickly from 0 and levels off towards 1: about 0.63 after 1.2 seconds.
    const float swell = 1 - std::exp(-m_age / 1.2f);
    const float breath = 0.85f + 0.15f * std::sin(m_age * 4.4f);
    const auto draw = [&](const Picture& picture, float degrees, float scale, float strength,
                          Color tint = Color()) {
        painter.SetModel(model * Spun(centre, degrees, scale));
        painter.DrawPicture(picture, picture.bounds, (material.color * tint).WithAlpha(alpha * strength));
    };
    // Makes the heart's half width equal `heartRadius` at scale 1; the lower bound prevents a
    // division by zero.
    const float heartScale = heartRadius / std::max(heart->bounds.width / 2, 1e-3f);
    // Two bursts of rays turning against each other make the light shimmer.
    const auto burst = [&](float degrees, float scale, float strength) {
        for (int ray = 0; ray < kRays; ++ray) {
            // Long rays stand 30 degrees apart and each short one 15 degrees further on, midway
            // between two long ones.
            const float at = degrees + 360.0f * static_cast<float>(ray) / kRays;
            draw(*longRay, at, scale, strength);
            draw(*shortRay, at + 180.0f / kRays, scale, strength);
        }
        draw(*heart, 0, scale * heartScale, strength, heartColor);
    };
    burst(9 * m_age, 0.75f + 0.45f * swell, breath);
    // Smaller and dimmer. It starts 15 degrees on, so at age 0 its long rays lie over the short
    // rays of the first burst.
    burst(15 - 5 * m_age, 0.5f + 0.3f * swell, 0.45f);
    // The seal opens from the middle until it has passed the edges, and fades as it goes.
    draw(*seal, -7 * m_age, 0.3f + 0.34f * m_age, std::clamp(1.5f - 0.3f * m_age, 0.0f, 1.0f));
}

} // namespace lf
