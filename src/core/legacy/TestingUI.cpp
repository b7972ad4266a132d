/*
 * Logs input details and turns a screen point into a place in the world by casting a ray from the
 * main camera. Each step of that path can end it early, leaving the object where it was.
 */
#include "core/legacy/TestingUI.h"

#include "core/input/GameTouchControlsManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"

namespace lf {
namespace {

constexpr float kRayLength = 100;

} // namespace

void TestingUI::Awake()
{
    m_playerInput = &Input::Player(0);
    Log("Player: Player0");
    for (int count = 0; const PadInfo& pad : m_playerInput->Pads()) {
        lf::Log::Info("map {}: {}   {} (Default)", count, pad.type, pad.name);
        ++count;
    }
}

void TestingUI::Log(std::string_view msg) const
{
    // The message is passed as an argument, so braces in it are not taken for placeholders. `lf::`
    // is needed because the member `Log` hides the logger's name here.
    lf::Log::Info("{}", msg);
}

void TestingUI::LogVector(Vec2 vector) const
{
    lf::Log::Info("({}  {})", vector.x, vector.y);
}

void TestingUI::LogDetection() const
{
    Log("Detected");
}

void TestingUI::UpdatePosition(Vec2 screenPoint)
{
    lf::Log::Info("update pos: ({}, {})", screenPoint.x, screenPoint.y);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        lf::Log::Warning("there is no main camera to look through");
        return;
    }
    // Only the movement plane's layer can be hit, so other colliders in front of it do not matter.
    const std::optional<RayHit> hit = Raycast(camera->ScreenPointToRay(screenPoint), kRayLength,
                                              MaskOf(GameTouchControlsManager::kHeroMovementPlane));
    if (!hit)
        return;
    lf::Log::Info("screen pos: {}:{} corresponds to world pos: {}:{}:{}", screenPoint.x, screenPoint.y,
                  hit->point.x, hit->point.y, hit->point.z);
    // Checked after the hit is logged, so the world position is reported even with nothing to
    // move.
    if (!movementObj) {
        lf::Log::Warning("the testing UI has nothing to move");
        return;
    }
    Transform& moved = movementObj->transform;
    // Keeps the object's own z, so it does not change depth.
    moved.SetPosition({hit->point.x, hit->point.y, moved.Position().z});
}

} // namespace lf
