/*
 * Builds the best-scores screen from ordinary scene objects, placed far from the game and seen by
 * a camera that draws their layer alone. Show hangs the camera, panel, rows and note under one
 * root and adds the component to it last. Its `Awake` then captures the input, and the press that
 * ends the capture destroys the root and so the whole screen.
 */
#include "engine/services/LeaderboardScreen.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Thousands.h"
#include "engine/ui/Label.h"

namespace lf {
namespace {

// On a layer of its own, and behind the game's cameras in case one of them draws every layer.
constexpr Layer kOverlayLayer = 31;
constexpr Vec3 kOutOfSight{0, 0, -1000};
constexpr float kOverEveryCamera = 1000;

constexpr Color kTextColor = Color::Hex(0xf6ecd6);
constexpr Color kGoldColor = Color::Hex(0xffe9a8);
constexpr Color kHintColor = Color::Hex(0xc9b48e);

// "1,234,567", or a dash for a mode that was never played.
std::string ScoreText(std::int64_t score)
{
    // A real best of 0 or less shows the dash too.
    return score <= 0 ? "—" : WithThousandsSeparators(std::to_string(score));
}

void AddText(GameObject& screen, std::string text, Vec2 position, TextStyle style, Color color)
{
    // Text sorts at 2, over the panel's 1.
    screen.AddChild("Text", {position, 0}).AddComponent<Label>(std::move(text), style, color).sortingOrder =
        2;
}

void AddCamera(GameObject& screen)
{
    auto& camera = screen.AddChild("Camera", {0, 0, -10}).AddComponent<Camera>();
    camera.depth = kOverEveryCamera;
    // Without this mask the camera would take in the game's layers as well.
    camera.cullingMask = MaskOf(kOverlayLayer);
}

void AddPanel(GameObject& screen)
{
    auto& shade = screen.AddChild("Shade").AddComponent<SpriteRenderer>();
    shade.area = Rect::Centred({20, 20});
    shade.color = Color::Hex(0x000000, 0.7f);
    screen.AddChild("Panel").AddComponent<SpriteRenderer>("services/leaderboard").sortingOrder = 1;
    AddText(screen, "BEST SCORES", {0, 3.45f}, {.size = 0.52f, .face = Typeface::SerifBold}, kGoldColor);
    AddText(screen, "Press any button", {0, -3.55f}, {.size = 0.3f}, kHintColor);
}

void AddRows(GameObject& screen, std::span<const LeaderboardScreen::Row> rows)
{
    constexpr TextStyle kTitle{.size = 0.36f, .face = Typeface::SerifBold, .align = Align::Left};
    constexpr TextStyle kScore{.size = 0.38f, .face = Typeface::SansBold, .align = Align::Right};
    // Rows go down by 1 from here, so the fifth lies at -2, just above the note at -2.64. A sixth
    // would fall at -3, past the note.
    float y = 2;
    for (const LeaderboardScreen::Row& row : rows) {
        AddText(screen, row.title, {-3, y}, kTitle, kTextColor);
        AddText(screen, ScoreText(row.best), {3, y}, kScore, kGoldColor);
        y -= 1;
    }
}

} // namespace

void LeaderboardScreen::Show(std::span<const Row> rows, std::string note)
{
    if (FindOfType<LeaderboardScreen>())
        return;

    GameObject& screen = NewObject("Leaderboards", kOutOfSight);
    screen.SetLayer(kOverlayLayer);
    AddCamera(screen);
    AddPanel(screen);
    AddRows(screen, rows);
    if (!note.empty())
        AddText(screen, std::move(note), {0, -2.64f}, {.size = 0.24f}, kHintColor);
    // Added last, so that the screen is complete when `Awake` takes the input.
    screen.AddComponent<LeaderboardScreen>();
}

void LeaderboardScreen::Awake()
{
    InputSystem::Current().CaptureUntilPress(*this, [this] { Destroy(gameObject); });
}

} // namespace lf
