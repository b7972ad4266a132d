#include "bosses/FlashBurst.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

constexpr Color kBone = Color::Hex(0xf6ecd6);

// The field's darkened edges, where its bullets leave it, must not show through a boss's flash.
class FlashDrawnTest : public PlayTest {
protected:
    void ExpectBrightToTheEdges()
    {
        display.Draw();
        const Display::Snapshot shot = display.Capture();
        // The left and right edges halfway down, and the rows just above the bottom band.
        for (const auto& [x, y] : {std::pair{2, 640}, {957, 640}, {40, 1185}, {480, 1185}, {920, 1185}}) {
            const Color seen = shot.At(x, y);
            EXPECT_LT(Length(Vec3(seen.r - kBone.r, seen.g - kBone.g, seen.b - kBone.b)), 0.02f)
                << "at " << x << ", " << y << ": " << seen.r << ' ' << seen.g << ' ' << seen.b;
        }
    }

    Display display{{.isOffscreen = true}};
};

TEST_F(FlashDrawnTest, BothFlashSheetsAreBrightToTheEdgesOfTheField)
{
    LoadEmptyField();
    // The light on the change-of-form flash would cover some of the points.
    Find<FlashBurst>("flash")->SetEnabled(false);
    // Each is hidden until it is first faded in.
    Ref<SpriteRenderer> change = Find<SpriteRenderer>("flash");
    change->SetEnabled(true);
    change->material.color.a = 1;
    ExpectBrightToTheEdges();

    change->SetEnabled(false);
    Ref<SpriteRenderer> death = Find<SpriteRenderer>("bossFlash");
    death->SetEnabled(true);
    death->color.a = 1;
    ExpectBrightToTheEdges();
}

} // namespace
} // namespace lf
