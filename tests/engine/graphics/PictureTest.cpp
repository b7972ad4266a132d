#include "engine/graphics/Picture.h"
#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

// A drawing one unit high rendered at 100, 250 and 500 texels a unit.
struct Renderings {
    Texture coarsePage{.width = 100, .height = 100};
    Texture middlePage{.width = 250, .height = 250};
    Texture finePage{.width = 500, .height = 500};
    Picture fine{.texture = &finePage, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({1, 1})};
    Picture middle{
        .texture = &middlePage, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({1, 1}), .closer = &fine};
    Picture coarse{
        .texture = &coarsePage, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({1, 1}), .closer = &middle};
};

// Where a rendering would show each texel over more than 1.25 pixels, its edges blur: the next finer one
// takes over from there, and the finest goes on alone.
TEST(PictureTest, ARenderingGivesWayToAFinerOneBeforeItsTexelsCoverMoreThanAPixelAndAQuarter)
{
    const Renderings drawing;
    const struct {
        float pixelsPerUnit;
        float density;
    } cases[] = {{60, 100},  {100, 100}, {124, 100}, {126, 250}, {200, 250},
                 {312, 250}, {313, 500}, {480, 500}, {2000, 500}};
    for (const auto& [seen, density] : cases) {
        const Picture& shown = drawing.coarse.RenderingFor(seen);
        EXPECT_FLOAT_EQ(shown.Density(), density) << seen << " pixels a unit";
        EXPECT_GE(seen / shown.Density(), 0.5f) << seen << " pixels a unit";
    }
}

} // namespace
} // namespace lf
