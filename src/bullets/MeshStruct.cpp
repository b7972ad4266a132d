/*
 * Builds a quad centred on (-`centreX`, `centreY`), its picture part reaching down from `y`.
 */
#include "bullets/MeshStruct.h"

namespace lf {

MeshStruct MeshStruct::CreateRectMesh(float x, float y, float w, float h, float meshWidth, float meshHeight,
                                      float centreX, float centreY)
{
    const float left = -centreX - meshWidth * 0.5f;
    const float right = meshWidth * 0.5f - centreX;
    const float bottom = centreY - meshHeight * 0.5f;
    const float top = centreY + meshHeight * 0.5f;
    // `DrawBullets::QueueWrittenAhead` takes the first corner as bottom left and the second as top
    // right, so this order must stay.
    return {
        .vertices = {Vec3(left, bottom, 0), Vec3(right, top, 0), Vec3(right, bottom, 0), Vec3(left, top, 0)},
        .uv = {Vec2(x, y - h), Vec2(x + w, y), Vec2(x + w, y - h), Vec2(x, y)},
        .triangles = {0, 1, 2, 1, 0, 3},
        .extent = meshWidth};
}

} // namespace lf
