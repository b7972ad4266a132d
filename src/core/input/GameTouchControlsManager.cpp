/*
 * Turns finger drags into movement steps for the hero. `Update` hands each touch to `Follow`,
 * which registers the finger, measures its motion on the movement plane and passes large enough
 * steps through `UpdateTouchScreenPos` to the hero. `isTouchActive` is refreshed after that, so a
 * step is reported with the state of the frame before. Pause and resume messages swap the layout.
 */
#include "core/input/GameTouchControlsManager.h"

#include "core/Pausable.h"
#include "core/platform/PlatformManager.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/TouchController.h"
#include "engine/physics/Raycast.h"
#include "player/HeroControl.h"

#include <algorithm>

namespace lf {

namespace {

// A squared world distance. Smaller motions add up until they pass it, so a resting finger holds still.
constexpr float touchDeltaThreshold = 0.01f;
constexpr float kRayLength = 100;

} // namespace

void GameTouchControlsManager::Start()
{
    ConnectTouchController();
    ShowLayout(m_ingame);
    SetVisibility(false);
}

void GameTouchControlsManager::ConnectTouchController()
{
    const Ref<TouchController> controller = GetComponent<TouchController>();
    if (!controller)
        return;
    Log::Info("touch controller found");

    if (const Ref<InputManager> manager = PlatformManager::Instance().GetComponent<InputManager>()) {
        Log::Info("found input manager: {}", manager->gameObject.name);
        controller->Connect(*manager);
    } else {
        Log::Error("The input manager is missing: the touch controls will not function.");
    }
}

void GameTouchControlsManager::Update()
{
    StepDebugChain(GetDebugKey());
    for (const Touch& touch : Input::Touches())
        Follow(touch);
    isTouchActive = !registeredTouchInputs.empty();
    // With no touch left, the hero is still told each frame whether touch is active, and so learns
    // of the release.
    if (Input::Touches().empty())
        UpdateTouchScreenPos({});
}

void GameTouchControlsManager::Follow(const Touch& touch)
{
    // A finger is registered only after its first phase, at the point it has reached by then.
    if (touch.phase == TouchPhase::Began)
        return;

    const auto finger = std::ranges::find(registeredTouchInputs, touch.fingerId, &TouchInfo::id);
    if (finger == registeredTouchInputs.end()) {
        if (!touch.IsLifted())
            registeredTouchInputs.emplace_back(touch.position, touch.fingerId);
    } else if (touch.IsLifted()) {
        registeredTouchInputs.erase(finger);
    } else {
        // Previous minus present, so the step points against the finger: a drag from world x 2 to
        // 2.5 gives -0.5.
        const Vec2 step =
            GetWorldPosFromScreenPos(finger->posPreviousFrame) - GetWorldPosFromScreenPos(touch.position);
        if (step.x * step.x + step.y * step.y > touchDeltaThreshold) {
            UpdateTouchScreenPos(step);
            // The reference point moves only with a reported step. At 0.06 a frame, the first
            // frame gives 0.0036 and is held back; the second measures 0.12, gives 0.0144 and
            // passes.
            finger->posPreviousFrame = touch.position;
        }
    }
}

Vec2 GameTouchControlsManager::GetWorldPosFromScreenPos(Vec2 screenPos)
{
    const auto hit =
        Raycast(Camera::Main()->ScreenPointToRay(screenPos), kRayLength, MaskOf(kHeroMovementPlane));
    return hit ? Vec2(hit->point) : Vec2();
}

void GameTouchControlsManager::UpdateTouchScreenPos(Vec2 position)
{
    if (position != Vec2())
        m_touchScreenPos = position;
    m_heroControl->UpdateMovementKey(isTouchActive, m_touchScreenPos);
}

void GameTouchControlsManager::ToggleTouch()
{
    isTouchActive = !isTouchActive;
    m_ingameSecondaryPads->SetActive(isTouchActive);
}

void GameTouchControlsManager::UpdateMenuControls(int screenId)
{
    // Any other screen gives null, which makes `ShowLayout` keep the current layout.
    ShowLayout(screenId == INGAME_SCREEN ? m_ingame : screenId == PAUSE_SCREEN ? m_pause : nullptr);
}

bool GameTouchControlsManager::GetDebugKey() const
{
    return Input::Player(0).WasPressed(Action::Debug);
}

void GameTouchControlsManager::OnMessage(std::string_view message)
{
    if (message == Message::OnPauseGame)
        OnPauseGame();
    else if (message == Message::OnResumeGame)
        OnResumeGame();
}

void GameTouchControlsManager::OnPauseGame()
{
    Log::Info("OnPauseGame");
    // Reports the touch as inactive outright, since `isTouchActive` may still be set from the last
    // `Update`.
    m_heroControl->UpdateMovementKey(false, m_touchScreenPos);
    UpdateMenuControls(PAUSE_SCREEN);
}

void GameTouchControlsManager::OnResumeGame()
{
    Log::Info("OnResumeGame");
    UpdateMenuControls(INGAME_SCREEN);
}

} // namespace lf
