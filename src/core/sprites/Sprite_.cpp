#include "core/sprites/Sprite_.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"

namespace lf {

namespace {

// From the top left, in widths to the right and heights down.
constexpr Vec2 kCorners[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
constexpr std::size_t kCornerCount = std::size(kCorners);

} // namespace

void Sprite_::Awake()
{
    if (!spriteMaterial.picture) {
        Log::Error("재질이 설정되어 있어야 합니다");
        return;
    }

    _renderer = gameObject.GetOrAddComponent<MeshRenderer>();
    _renderer->material = spriteMaterial;
    _renderer->mesh.vertices.resize(kCornerCount);
    _renderer->mesh.indices = {0, 1, 3, 0, 3, 2};
    PlaceVertices(spriteOrientation);
    ShowFrame(0);
}

void Sprite_::Update()
{
    if (std::exchange(isUpdateMode, false))
        ShowFrame(0);
}

void Sprite_::SetSpriteTopLeftX(float x)
{
    spriteTopLeft.x = x;
    // The score rewrites all its digits for every soul, and most of them keep their figure.
    if (spriteTopLeft == m_shownTopLeft && spriteSize == m_shownSize &&
        spriteMaterial.picture == m_shownPicture)
        return;
    // At once: a digit shown again in this frame would otherwise draw its last value until the next step.
    ShowFrame(0);
}

void Sprite_::SetSpriteSizeX(float x)
{
    spriteSize.x = x;
    spriteOrientation = SpriteOrientation::TopLeft;
    isUpdateMode = true;
    // One that has not woken yet builds its quad when it does.
    if (_renderer)
        PlaceVertices(spriteOrientation);
}

void Sprite_::SetDrawnShift(Vec2 shift)
{
    // A pop-up sets its shift every frame, and it is nearly always the one it had.
    if (shift == m_drawnShift)
        return;
    m_drawnShift = shift;
    if (_renderer)
        PlaceVertices(spriteOrientation);
}

Vec2 Sprite_::QuadSize() const
{
    return spriteSize * (2 * Camera::Main()->orthographicSize / defCameraPixels);
}

void Sprite_::PlaceVertices(SpriteOrientation orientation)
{
    const Vec2 size = QuadSize();
    const Vec2 origin(orientation == SpriteOrientation::MiddleCenter ? 0.5f : 0);
    for (std::size_t i = 0; i < kCornerCount; ++i) {
        const Vec2 offset = (kCorners[i] - origin) * size;
        _renderer->mesh.vertices[i].position = {m_drawnShift.x + offset.x, m_drawnShift.y - offset.y, 0};
    }
}

void Sprite_::ShowFrame(int frame)
{
    if (!_renderer)
        return;
    const Vec2 topLeft = spriteTopLeft + Vec2(spriteSize.x * static_cast<float>(frame), 0);
    const Vec2 pictureSize = spriteMaterial.picture->PixelSize();
    for (std::size_t i = 0; i < kCornerCount; ++i) {
        const Vec2 part = (topLeft + kCorners[i] * spriteSize) / pictureSize;
        _renderer->mesh.vertices[i].uv = {part.x, 1 - part.y};
    }
    m_shownTopLeft = topLeft;
    m_shownSize = spriteSize;
    m_shownPicture = spriteMaterial.picture;
}

bool Sprite_::IsShown() const
{
    return _renderer && _renderer->IsEnabled();
}

} // namespace lf
