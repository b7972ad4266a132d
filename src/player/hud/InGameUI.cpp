/*
 * Loads four stored counts, makes their icons hidden and lets a routine reveal them. Later changes
 * go through `Counter::Set`, which updates the row and the stored value together. The door
 * commands all end in `MoveDoors`, except the one that only shakes the camera.
 */
#include "player/hud/InGameUI.h"

#include "core/EnvValue.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraDirection.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/tween/DirectionObject.h"
#include "player/HeroControl.h"
#include "scoring/ScoreUI.h"

#include <algorithm>

namespace lf {
namespace {

// How far from the middle the door panels stand.
constexpr float kWideOpenX = 11.1f;
constexpr float kHalfOpenX = 9.1f;
constexpr float kClosedLeftX = -5.8f;
constexpr float kClosedRightX = 5.9f;

constexpr int kShortShake = 0;
constexpr int kLongShake = 2;

constexpr double kRevealDelay = 0.5;
constexpr double kRevealInterval = 0.3;

} // namespace

void InGameUI::Counter::Load(const char* storedKey)
{
    key = storedKey;
    // A stored 9 becomes 6 and a stored -1 becomes 0, so the reveal can't run past the row.
    count = std::clamp(CustomPlayerPrefs::GetInt(key), 0, static_cast<int>(icons.size()));
}

void InGameUI::Counter::MakeIcons(const Template& icon, RowPlace place)
{
    // All six icons are made whatever the count, so a later gain only has to switch one on. The
    // sign of the step gives the direction: from -0.3 with a step of -0.3, the third icon stands
    // at -0.9.
    for (int k = 0; k < std::ssize(icons); ++k) {
        GameObject& copy =
            Instantiate(icon, {place.first.x + place.step * static_cast<float>(k), place.first.y, 0});
        copy.SetActive(false);
        icons[k] = copy;
    }
}

void InGameUI::Counter::Set(int newCount)
{
    // Only the top is capped here. A negative count is kept and stored and hides the whole row;
    // `Load` raises it to 0 next time.
    count = std::min(newCount, static_cast<int>(icons.size()));
    for (int k = 0; k < std::ssize(icons); ++k) {
        // Player 2's places are empty outside co-op, yet the count is still stored.
        if (icons[k])
            icons[k]->SetActive(k < count);
    }
    // The key comes from `Load`, which therefore has to run before the first `Set`.
    CustomPlayerPrefs::SetInt(key, count);
}

void InGameUI::Counter::RevealNext()
{
    if (!IsRevealed())
        icons[revealed++]->SetActive(true);
}

void InGameUI::Start()
{
    m_lives.Load(PrefKey::LIFECOUNT);
    m_bombs.Load(PrefKey::BOMBCOUNT);
    m_coopLives.Load(PrefKey::COOPLIFECOUNT);
    m_coopBombs.Load(PrefKey::COOPBOMBCOUNT);
    // Only player 1's lives are replaced, and the new number isn't stored until the next `Set`.
    if (lifeCount == 0)
        lifeCount = EnvValue::BASE_LIFE_COUNT;

    cameraDirection = Find<CameraDirection>("GameManager");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    leftBack = FindChild<DirectionObject>("leftBack");
    rightBack = FindChild<DirectionObject>("rightBack");

    HeroControl& control = *FindOfType<HeroControl>();
    control.ExternalControllerConnectedStatusChange.Subscribe(*this, &InGameUI::ChangeUiByControllerStatus);
    // A pad may be connected already, so the button can't wait for the next change.
    ChangeUiByControllerStatus(control.IsExternalControllerConnected());

    // The icons have to be there before the reveal runs: a row without a first icon counts as
    // revealed, and the routine would end after one round.
    CreateLife();
    StartRoutine(RevealIcons());
}

void InGameUI::ChangeUiByControllerStatus(bool newStatus)
{
    m_pauseBtn->SetActive(!newStatus);
}

void InGameUI::CreateLife()
{
    const bool isCoop = EnvValue::IS_COOP_MODE;
    if (isCoop)
        CreateCoopLifeUI();
    m_lives.MakeIcons(m_life, isCoop ? kPlayer1Lives : kSoloLives);
    m_bombs.MakeIcons(m_bomb, isCoop ? kPlayer1Bombs : kSoloBombs);
}

void InGameUI::CreateCoopLifeUI()
{
    m_coopLives.MakeIcons(m_coopLife, kPlayer2Lives);
    m_coopBombs.MakeIcons(m_coopBomb, kPlayer2Bombs);
}

// The stock is counted out to the player, one icon of each row at a time.
Routine InGameUI::RevealIcons()
{
    // The start lies 0.5 seconds ahead and the interval is added to it, so the first icons appear
    // after 0.8 seconds and the others about 0.3 apart.
    double spawnTime = Time::Now() + kRevealDelay;
    for (bool isLoop = true; isLoop;) {
        co_await NextFrame();
        if (Time::Now() <= spawnTime + kRevealInterval)
            continue;
        spawnTime = Time::Now();
        isLoop = false;
        for (Counter* row : {&m_lives, &m_bombs, &m_coopLives, &m_coopBombs}) {
            row->RevealNext();
            // One unfinished row is enough to go on: 3 lives and 2 bombs take three rounds.
            isLoop |= !row->IsRevealed();
        }
    }
}

// Only `kDoorsCloseToLeave` uses `speed`; the other commands have their own. An unknown type does
// nothing.
void InGameUI::MoveBackUI(int type, float speed)
{
    switch (type) {
    case kDoorsOpenWide:
    case kDoorsOpen:
        OpenDoors(type == kDoorsOpenWide ? kWideOpenX : kHalfOpenX, 0.02f);
        scoreUI->SetScoreUI();
        break;
    case kDoorsClose:
        CloseDoors(0.01f);
        break;
    case kDoorsSlam:
        CloseDoors(0.1f);
        break;
    case kDoorsBurstOpen:
        cameraDirection->ShakeOff();
        OpenDoors(kHalfOpenX, 0.06f);
        cameraDirection->ShakeOn(kShortShake);
        sfxPlayer->PlayFxSound(FxSoundPlayer::OPEN_DOOR);
        break;
    case kDoorsRattle:
        cameraDirection->ShakeOn(kLongShake);
        break;
    case kDoorsCloseToLeave:
        CloseDoors(speed, /*isNoPause=*/true);
        sfxPlayer->PlayFxSound(FxSoundPlayer::OPEN_DOOR);
        break;
    default:
        break;
    }
}

void InGameUI::OpenDoors(float x, float speed)
{
    MoveDoors(-x, x, speed, /*isNoPause=*/false);
    uiState = OPEN_DOOR;
}

void InGameUI::CloseDoors(float speed, bool isNoPause)
{
    MoveDoors(kClosedLeftX, kClosedRightX, speed, isNoPause);
    uiState = CLOSE_DOOR;
}

void InGameUI::MoveDoors(float leftX, float rightX, float speed, bool isNoPause)
{
    const auto slide = [&](DirectionObject& panel, float x) {
        // The target is local, so the height has to be the local one too.
        panel.StartMove(Vec3{x, panel.transform.LocalPosition().y, 0}, speed, /*isLocal=*/true, isNoPause);
    };
    slide(*leftBack, leftX);
    slide(*rightBack, rightX);
}

} // namespace lf
