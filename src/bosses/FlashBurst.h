#pragma once

#include "engine/graphics/Renderer.h"

namespace lf {

struct Picture;

// What shows on the full-screen flash while a boss changes its form: rays of lantern light that turn
// and a cut-paper seal that opens outwards, so that the white-out reads as a change under way rather
// than a screen that has stopped. It follows the sheet's fade and draws nothing while the sheet is off.
class FlashBurst final : public Renderer {
public:
    Ref<Renderer> sheet;
    // A ray of each length, pivoted on the middle of the burst, and a round glow for its heart.
    const Picture* longRay = nullptr;
    const Picture* shortRay = nullptr;
    const Picture* heart = nullptr;
    Color heartColor;
    float heartRadius = 1;
    const Picture* seal = nullptr;
    // Where the light comes from, in the object's space.
    Vec3 centre;

    void Draw(Painter& painter) const override;

private:
    void Update() override;
    void OnMessage(std::string_view message) override;

    float SheetAlpha() const;

    float m_age = 0; // seconds the sheet has been seen
    bool m_isPaused = false;
};

} // namespace lf
