#include "engine/services/LeaderboardScreen.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"

namespace lf {
namespace {

// On a layer of its own, and behind the game's cameras in case one of them draws every layer.
constexpr Layer kOverlayLayer = 31;
constexpr Vec3 kOutOfSight{0, 0, -1000};
constexpr float kOverEveryCamera = 1000;

void AddCamera(GameObject& screen)
{
    auto& camera = screen.AddChild("Camera", {0, 0, -10}).AddComponent<Camera>();
    camera.depth = kOverEveryCamera;
    camera.cullingMask = MaskOf(kOverlayLayer);
}

void AddPanel(GameObject& screen)
{
    auto& shade = screen.AddChild("Shade").AddComponent<SpriteRenderer>();
    shade.area = Rect::Centred({20, 20});
    shade.color = Color::Hex(0x000000, 0.7f);
    screen.AddChild("Panel").AddComponent<SpriteRenderer>("services/leaderboard").sortingOrder = 1;
}

} // namespace

void LeaderboardScreen::Show(std::span<const Row> rows)
{
    if (FindOfType<LeaderboardScreen>())
        return;

    GameObject& screen = NewObject("Leaderboards", kOutOfSight);
    screen.SetLayer(kOverlayLayer);
    AddCamera(screen);
    AddPanel(screen);
    (void)rows;
    screen.AddComponent<LeaderboardScreen>();
}

void LeaderboardScreen::Awake()
{
    InputSystem::Current().CaptureUntilPress(*this, [this] { Destroy(gameObject); });
}

} // namespace lf
