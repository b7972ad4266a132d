#pragma once

#include "engine/graphics/Renderer.h"

namespace lf {

// A stream of copies of its material's picture that drift, change size and fade. A particle only
// records its birth; all the rest is worked out when it is drawn, so undrawn runs pay very little.
// Particles draw on the cosmetic generator and vanish with their object.
class ParticleSystem final : public Renderer {
public:
    // The look, to be set by the builder. Spreads reach that far to either side.
    struct Style {
        float rate = 10;    // births per second
        float lifetime = 1; // seconds
        Vec2 area;          // the spread of birthplaces
        Vec2 velocity;      // units per second
        Vec2 velocitySpread;
        Vec2 gravity;
        float size = 1; // a factor on the picture's size
        float sizeSpread = 0;
        float endSize = 1;     // a factor on the size at the end of life
        float angleSpread = 0; // degrees
        float spinSpread = 0;  // degrees per second
        float fadeIn = 0;      // the part of a life in which alpha rises; over the rest it falls
        // Otherwise particles stay where they were born, in world units, and make a trail.
        bool followsObject = true;
    };

    Style style;
    // These apply to particles born from now on.
    float startSize = 1;
    Color startColor;
    bool isEmitting = true;

    void Draw(Painter& painter) const override;

private:
    struct Particle {
        float birthTime;
        Vec3 origin;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        Color color;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Emit();

    // A ring just large enough for one lifetime: a birth replaces the oldest.
    std::vector<Particle> m_particles;
    std::size_t m_capacity = 0;
    std::size_t m_born = 0;
    float m_time = 0; // since it was enabled
    float m_birthsOwed = 0;
};

} // namespace lf
