/*
 * Turns player 1's keys, pad axes and touches into flags that the ship polls, and follows
 * controllers as they come and go. `Awake` fetches the input player before it subscribes to the
 * pad events, since their handlers use it; `Start` then copies the counters that a restart puts
 * back. `Update` settles the pause first and reads attack and direction input only if the game is
 * not paused afterwards. Pad events do not pause directly: they raise `pauseTrigger`, which the
 * pause code picks up during `Update`.
 */
#include "player/HeroControl.h"

#include "core/EnvValue.h"
#include "core/input/GameTouchControlsManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/input/Input.h"
#include "frontend/pause/PauseMenu.h"
#include "player/Hero.h"
#include "player/coop/CoopHero.h"
#include "player/hud/InGameUI.h"
#include "player/ship/Steering.h"
#include "scoring/ScoreUI.h"

#include <algorithm>

namespace lf {
namespace {

// How far to the other side a stick may lean and still count as near the middle.
constexpr float kStickRelease = 0.4f;

void LogPad(std::string_view news, const PadInfo& pad)
{
    Log::Info("A controller {}! Name = {} Id = {} Type = {}", news, pad.name, pad.id, pad.type);
}

// An axis pushed half way sets the flag of that side; only a centred one clears them.
void ReadDpadAxis(float axis, bool& negative, bool& positive)
{
    if (axis >= Steering::kStickThreshold)
        positive = true;
    else if (axis <= -Steering::kStickThreshold)
        negative = true;
    else if (axis == 0)
        negative = positive = false;
}

} // namespace

HeroControl::Directions HeroControl::Directions::Read(const InputPlayer& input)
{
    const float x = input.GetAxis(Axis::JoystickX);
    const float y = input.GetAxis(Axis::JoystickY);
    return {.left = x < -Steering::kStickThreshold || input.IsHeld(Action::Left),
            .right = x > Steering::kStickThreshold || input.IsHeld(Action::Right),
            .up = y < -Steering::kStickThreshold || input.IsHeld(Action::Up),
            .down = y > Steering::kStickThreshold || input.IsHeld(Action::Down)};
}

void HeroControl::ProcessDirectionInput()
{
    const InputPlayer& input = *m_playerInput;
    const float x = input.GetAxis(Axis::JoystickX);
    const float y = input.GetAxis(Axis::JoystickY);
    const Directions asked = Directions::Read(input);
    // `towards` is the axis reading in this side's direction. The middle leans a little to the other
    // side, so that a stick let go of does not leave the ship drifting.
    const auto follow = [](bool& flag, bool isAsked, bool isKeyHeld, float towards) {
        // For x = -0.2 the right side is given -0.2, which lies inside the band that starts at
        // -0.4, so a right flag left over from before is cleared.
        const bool isNearMiddle = -kStickRelease < towards && towards < Steering::kStickThreshold;
        if (isAsked)
            flag = true;
        else if (!isKeyHeld && (isNearMiddle || towards < -Steering::kStickThreshold))
            flag = false;
    };
    follow(isRightKeyDown, asked.right, input.IsHeld(Action::Right), x);
    follow(isLeftKeyDown, asked.left, input.IsHeld(Action::Left), -x);
    follow(isDownKeyDown, asked.down, input.IsHeld(Action::Down), y);
    follow(isUpKeyDown, asked.up, input.IsHeld(Action::Up), -y);
}

void HeroControl::Awake()
{
    player = GetComponent<Hero>();
    m_playerInput = &Input::Player(0);
    scoreUI = Find<ScoreUI>("Score");
    pauseMenu = Find<PauseMenu>("PauseMenu");
    ingameUI = Find<InGameUI>("InGameUI");
    controlsManager = Find<GameTouchControlsManager>("Touch Controller");

    // A scene left in the middle of a warning must not forbid pausing in this one.
    CustomPlayerPrefs::SetInt(PrefKey::BOSSWARNINGACTIVE, 0);

    Input::PadConnected().Subscribe(*this, &HeroControl::OnControllerConnected);
    Input::PadDisconnected().Subscribe(*this, &HeroControl::OnControllerDisconnected);
    Input::PadDisconnecting().Subscribe(*this, &HeroControl::OnControllerPreDisconnect);
    // Nobody listens yet, so this pauses nothing.
    m_externalControllerConnected = m_playerInput->PadCount() > 0;
    // Taken here so that `FollowPads` sees only later changes; a pad plugged in from the start
    // would otherwise count as news and ask for a pause.
    m_isPadPlugged = m_playerInput->PluggedPadCount() > 0;
}

void HeroControl::Start()
{
    KeepRestartValues();
    if (EnvValue::IS_COOP_MODE)
        m_coopHero = Find<CoopHero>("CoopHero");
    // In boss rush there is nothing to shoot at before the first warning has passed.
    pauseShooting(CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_BOSSRUSH);
}

void HeroControl::Update()
{
    if (m_isChangeScnee)
        return;
    if (CustomPlayerPrefs::GetInt(PrefKey::BOSSWARNINGACTIVE) == 0)
        ProcessPauseKeys();
    // Tested after the pause keys, because they may just have opened the pause; the keys of that
    // frame must not steer or fire.
    if (isEscape)
        return;
    ProcessAttackInput();
    ProcessDirectionInput();
}

void HeroControl::OnMessage(std::string_view message)
{
    // `Resume` does not clear the flag itself but relies on this message.
    if (message == Message::OnResumeGame)
        isEscape = false;
}

void HeroControl::pauseShooting(bool value)
{
    // `GetShootKey` needs both flags, so a tap that switches auto-fire during the hold still fires
    // nothing.
    shootPaused = value;
    isZKeyDown = !value;
}

void HeroControl::InitKey()
{
    isCKeyDown = isXKeyDown = isLowSpeed = isOverDrive = false;
    isLeftKeyDown = isRightKeyDown = isUpKeyDown = isDownKeyDown = false;
    // `shootPaused` is left alone, so a hold on the player's fire outlasts a pause and its
    // `Resume`.
    isZKeyDown = true;
}

void HeroControl::ProcessAttackInput()
{
    const InputPlayer& input = *m_playerInput;
    if (input.WasPressed(Action::Shoot))
        isZKeyDown = !isZKeyDown;

    const bool isSkillTapped = ProcessTaps();
    isCKeyDown = (isSkillTapped || input.WasPressed(Action::Skill)) && !input.WasReleased(Action::Skill);

    const bool hasSecondFinger = controlsManager->IsTouchActive() && Input::Touches().size() > 1;
    isXKeyDown = input.IsHeld(Action::SlowMove) || hasSecondFinger;
}

// With the default values, a tap at 1.0 s and another at 1.2 s make a skill press. If the second
// never comes, the first frame later than 1.3 s switches auto-fire instead, provided the finger
// has been lifted.
bool HeroControl::ProcessTaps()
{
    const std::span<const Touch> touches = Input::Touches();
    const int touchCount = static_cast<int>(touches.size());

    if (Time::Now() - m_lastSkillTapTimestamp > m_skillActivationTimeout) {
        // A lone tap switches auto-fire; a finger that is still down is steering.
        if (m_continuousSkillTaps == 1 && touchCount < m_touchCountOnLastTap)
            isZKeyDown = !isZKeyDown;
        m_continuousSkillTaps = 0;
    }

    if (std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end()) {
        // The first tap fixes how many fingers belong to the sequence. With one finger steering, a
        // tap by a second makes this 2, and the next tap counts only if it brings the touches to 2
        // again.
        if (m_continuousSkillTaps == 0)
            m_touchCountOnLastTap = touchCount;
        if (touchCount == m_touchCountOnLastTap) {
            ++m_continuousSkillTaps;
            m_lastSkillTapTimestamp = Time::Now();
        }
    }

    if (m_continuousSkillTaps < m_debugActivationCount)
        return false;
    // Starting from zero keeps a finished skill press from also switching auto-fire when the
    // timeout runs out.
    m_continuousSkillTaps = 0;
    return true;
}

void HeroControl::ProcessDpadInput()
{
    ReadDpadAxis(m_playerInput->GetAxis(Axis::DpadX), isLeftKeyDown, isRightKeyDown);
    // The vertical pad axis is positive upwards, the reverse of the stick in `Directions::Read`.
    ReadDpadAxis(m_playerInput->GetAxis(Axis::DpadY), isDownKeyDown, isUpKeyDown);
}

void HeroControl::UpdateMovementKey(bool keyPressed, Vec2 step)
{
    // The first news starts from the ship's own position, so the ship follows the finger's
    // movement and does not jump to the finger. `step` points backwards, hence the minus: a finger
    // going from 1.0 to 1.5 gives -0.5 and moves the target by +0.5. The flag must be updated
    // after this, as it tells the first news from the rest.
    if (keyPressed)
        targetMovementPosition = (isMovementKeyDown ? targetMovementPosition : player->GetPosition()) - step;
    isMovementKeyDown = keyPressed;
}

Vec2 HeroControl::GetWorldPosFromScreenPos(Vec2 screenPoint) const
{
    return GameTouchControlsManager::GetWorldPosFromScreenPos(screenPoint);
}

void HeroControl::Vibrate(float motorLevel, float duration)
{
    m_playerInput->Vibrate(motorLevel, duration);
}

void HeroControl::UpdateExternalControllerStatus(bool status)
{
    // The new status is stored before the event is raised, so a subscriber that asks for it gets
    // the new one. An unchanged status raises nothing.
    if (std::exchange(m_externalControllerConnected, status) != status)
        ExternalControllerConnectedStatusChange.Raise(status);
}

void HeroControl::FollowPads()
{
    UpdateExternalControllerStatus(m_playerInput->PadCount() > 0);
    const bool isPlugged = m_playerInput->PluggedPadCount() > 0;
    // Stored even when no pause follows, so that a pad swapped during a pause does not cause
    // another one after the game resumes.
    const bool hasPlugChanged = std::exchange(m_isPadPlugged, isPlugged) != isPlugged;
    if (hasPlugChanged && ExternalControllerConnectedStatusChange.HasSubscribers() && !isEscape)
        pauseTrigger = true;
}

void HeroControl::OnControllerConnected(const PadInfo& pad)
{
    LogPad("was connected", pad);
    if (!pad.IsKeyboard()) {
        InputPlayer& input = *m_playerInput;
        input.ClearPadMaps();
        input.LoadDefaultPadMaps();
    }
    FollowPads();
}

void HeroControl::OnControllerDisconnected(const PadInfo& pad)
{
    LogPad("was disconnected", pad);
    FollowPads();
}

void HeroControl::OnControllerPreDisconnect(const PadInfo& pad)
{
    // Nothing but the log here; the status is followed in `OnControllerDisconnected`, once the pad
    // has gone.
    LogPad("is being disconnected", pad);
}

} // namespace lf
