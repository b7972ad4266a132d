#pragma once

#include "engine/graphics/Picture.h"

namespace lf {

enum class Blend { Alpha, Add };

// How a renderer's surface looks. Every renderer owns its own. The wrapping, flipbook and ring effects
// exclude each other and apply to sprites only.
struct Material {
    const Picture* picture = nullptr;
    // Multiplies all other colours. Its alpha may leave 0 to 1; it is clamped only when drawn.
    Color color;
    Blend blend = Blend::Alpha;

    // The picture repeats `tiling` times and is shifted by `offset` pictures, wrapping round. A growing
    // y offset makes it flow down.
    Vec2 offset;
    Vec2 tiling{1, 1};

    // The picture is a strip of this many frames, played on the game clock.
    int flipbookFrames = 1;
    float flipbookFps = 8;
    float timeOffset = 0; // seconds; the property "_TimeOffset"

    // How much of the picture shows, clockwise from twelve o'clock.
    float progress = 1; // the property "_Progress"

    // Sets a property by its name; an unknown one is an error.
    void SetFloat(std::string_view property, float value);
};

} // namespace lf
