/*
 * Emits particles at a steady rate into a ring and computes their motion, size and fade from their
 * age when drawn. `Awake` sizes the ring from the style, `OnEnable` restarts the clock and empties
 * it, and `Update` pays out births through `Emit`. `Draw` changes no state.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace lf {
namespace {

float Spread(float reach)
{
    // A zero reach takes no number from the generator.
    return reach == 0 ? 0 : Random::Cosmetic().Float(-reach, reach);
}

Vec2 Spread(Vec2 reach)
{
    return Vec2{Spread(reach.x), Spread(reach.y)}; // Braces fix the order of the draws.
}

} // namespace

void ParticleSystem::Awake()
{
    // The extra slot makes up for truncation and keeps the modulo in `Emit` from dividing by zero.
    m_capacity = static_cast<std::size_t>(style.rate * style.lifetime) + 1;
    m_particles.reserve(m_capacity);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    m_particles.clear();
    m_born = 0;
    m_time = 0;
    // One birth is owed at once, so the first emitting update shows a particle without waiting.
    m_birthsOwed = 1;
}

void ParticleSystem::Update()
{
    const float delta = Time::Delta();
    m_time += delta;
    if (!isEmitting)
        return;
    // Fractions carry over: at rate 10, a delta of 0.25 adds 2.5 births.
    for (m_birthsOwed += style.rate * delta; m_birthsOwed >= 1; --m_birthsOwed)
        Emit();
}

void ParticleSystem::Emit()
{
    const Vec3 place{Spread(style.area), 0};
    const Particle particle{.birthTime = m_time,
                            .origin = style.followsObject ? place : transform.ToWorld(place),
                            .velocity = style.velocity + Spread(style.velocitySpread),
                            .size = startSize * (style.size + Spread(style.sizeSpread)),
                            .angle = Spread(style.angleSpread),
                            .spin = Spread(style.spinSpread),
                            .color = startColor};
    if (m_particles.size() < m_capacity)
        m_particles.push_back(particle);
    else
        m_particles[m_born % m_capacity] = particle;
    ++m_born;
}

void ParticleSystem::Draw(Painter& painter) const
{
    if (!material.picture)
        return;
    const Affine space = style.followsObject ? transform.LocalToWorld() : Affine{};
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        // This starts at the oldest, so newer particles cover older ones: after 12 births in 11
        // slots, slot 1 comes first.
        const Particle& particle = m_particles[(m_born + i) % m_particles.size()];
        const float age = m_time - particle.birthTime;
        const float life = age / style.lifetime;
        if (life >= 1)
            continue;

        const Vec2 drift = particle.velocity * age + style.gravity * (age * age / 2);
        const float size = particle.size * Lerp(1.0f, style.endSize, life);
        const float angle = (particle.angle + particle.spin * age) * kDegToRad;
        const Vec3 right = Vec3(std::cos(angle), std::sin(angle), 0) * size;
        painter.SetModel(space *
                         Affine{right, {-right.y, right.x, 0}, kAxisZ, particle.origin + Vec3(drift, 0)});

        // With `fadeIn` 0.25, alpha is half at life 0.125 and again at 0.625. Neither 0 nor 1
        // divides by zero, as life is below 1 here.
        const float fade = life < style.fadeIn ? life / style.fadeIn : (1 - life) / (1 - style.fadeIn);
        const Color color = particle.color * material.color * Color{.a = fade};
        painter.DrawPicture(*material.picture, material.picture->bounds, color, material.blend);
    }
}

} // namespace lf
