/*
 * Sets up the player's ship and turns each frame's input into movement, motion, speed and shots.
 * Start reads the rules first and then looks up what the later methods use. The chosen hero
 * decides who shoots: Zivuvir uses the mounted guns and two options, while for the others the girl
 * does the shooting. Update does nothing while paused, and ProcessInput nothing while isKeyStop is
 * set.
 */
#include "player/Hero.h"

#include "core/EnvValue.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/animation/SkeletonAnimation.h"
#include "player/HeroControl.h"
#include "player/coop/CoopHero.h"
#include "player/girl/GirlShoot.h"
#include "player/hud/GrazeUI.h"
#include "player/ship/ShipFlight.h"
#include "player/ship/Steering.h"
#include "player/shots/HeroSubOption.h"
#include "player/shots/ZivuvirBomb.h"
#include "scoring/ScoreUI.h"

namespace lf {
namespace {

constexpr float kBottomBound = -5.22f;
// A finger may lead the ship a little further than the keys do.
constexpr float kTouchSideBound = 4.87f;
constexpr float kTouchTopBound = 6.93f;
// Within this squared distance the ship creeps up to the finger's target, or it would jitter about it.
constexpr float kArrivalDistanceSquared = 0.025f;

} // namespace

void Hero::Awake()
{
    AddHitBox();
    control = GetComponent<HeroControl>();
}

void Hero::Start()
{
    // Must come first, as heroIndex decides below whether the options are hidden, whether the girl
    // boards and which puppet is chosen.
    ReadRules();
    m_difficult = SetUpShip();
    if (EnvValue::IS_COOP_MODE)
        m_coopHero = Find<CoopHero>("CoopHero");
    zivuvirBomb = Find<ZivuvirBomb>("ZivuvirBomb");
    scoreUI = Find<ScoreUI>("Score");
    cameraShake = Find<CameraShake>("GameManager");
    leftOption = FindChild<HeroSubOption>("HeroOptionLeft");
    rightOption = FindChild<HeroSubOption>("HeroOptionRight");
    fireStart1 = FindChild("firestart");
    fireStart2 = FindChild("firestart2");
    fireStart3 = FindChild("firestart3");
    // Needs the three flashes found just above.
    SetFireStart(false);
    m_guns.Mount(gameObject, ShotOwner::Player1);

    if (heroIndex != EnvValue::HERO_INDEX_ZIVUVIR) {
        leftOption->gameObject.SetActive(false);
        rightOption->gameObject.SetActive(false);
        BoardGirl(false);
    }
    m_puppet.Choose(gameObject, heroIndex).completed.Subscribe(*this, &Hero::AnimationEnd);
}

Ship::Parts Hero::Own()
{
    // The values are matched by position, so their order must follow that of Ship::Parts. Two
    // neighbours of one type could be swapped without an error.
    return {modeState,           grazeCount,      nowGrazeFrame,
            shootFrame,          shakeFrame,      isInvincible,
            invincibleFrame,     isDamageMotion,  damageMotionFrame,
            damageSpeed,         secondColEffect, grazeUI,
            heroShiled,          soulColOkEff,    girlShoot,
            bulletManager,       effManager,      uiCamera,
            sfxPlayer,           ingameUI,        spiritGem,
            soulCollectDrection, secondColUI};
}

void Hero::ReadRules()
{
    heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    m_addGrazeMode = CustomPlayerPrefs::GetInt(PrefKey::SOULGAUGEMODE);
    m_soulColGaugeMax = static_cast<float>(m_addGrazeMode == EnvValue::SOUL_COL_MODE_GRAZE
                                               ? EnvValue::SOUL_COL_GAUGE_MAX_GRAZE
                                               : EnvValue::SOUL_COL_GAUGE_MAX_ATTACK);
    // A hundredth of the gauge, cut to a whole number, so the maximum must be known by now. A
    // maximum of 250 would give 2.
    m_soulGaugeUseValue = static_cast<int>(m_soulColGaugeMax / 100);
    m_secondSoulColMode = CustomPlayerPrefs::GetInt(PrefKey::SECOND_SOULCOL_GAUGE_MODE);
    m_lifeTypeMode = CustomPlayerPrefs::GetInt(PrefKey::LIFETYPEMODE);
}

void Hero::Update()
{
    if (isPause)
        return;
    ProcessInput();
    PorcessGraze();
}

void Hero::OnMessage(std::string_view message)
{
    if (message == Message::BossDeadInvincible)
        BossDeadInvincible();
    else
        Ship::OnMessage(message);
}

void Hero::HandleEvent(std::string_view /*eventName*/)
{
    Log::Debug("Play a footstep sound!");
}

void Hero::ShowPauseMenu()
{
    control->CoopPause();
}

void Hero::StartFirstPos()
{
    StartRoutine(ProcessFirstPos());
    if (m_coopHero)
        m_coopHero->StartFirstPos();
}

Routine Hero::ProcessFirstPos()
{
    // With a partner the ship flies in along its lane, and alone it keeps its present x.
    const float x = m_coopHero ? kCoopLane : transform.Position().x;
    co_await ShipFlight::FlyIn(this, heroPos, firstPosSpeed, isStartFirstPos, x, 0.2f);
    // Keys are released only once the flight is over, so that steering does not interfere with it.
    isKeyStop = false;
}

void Hero::SetAnimation(int motionIndex)
{
    if (isSoulColAniEnd)
        return;
    m_puppet.SetAnimation(motionIndex);
    // ProcessInput reads motionState to see whether it must return to waiting. MOTION_SOUL_COL
    // leaves it as it was, and a motion other than that or a bank counts as waiting.
    if (motionIndex != MOTION_SOUL_COL)
        motionState = motionIndex == MOTION_RIGHT || motionIndex == MOTION_LEFT ? motionIndex : MOTION_WAIT;
}

void Hero::ProcessInput()
{
    if (isKeyStop)
        return;
    // Touch does not shut out the keys: SteerByKeys reads the position afresh and adds its own
    // step.
    if (control->GetMovementKey())
        SteerByTouch();
    SteerByKeys();

    // Only keys make the hero bank. Choosing once a frame lets the clip play instead of starting over.
    if (control->GetRightKey())
        SetAnimation(MOTION_RIGHT);
    else if (control->GetLeftKey())
        SetAnimation(MOTION_LEFT);
    else if (motionState != MOTION_WAIT)
        SetAnimation(MOTION_WAIT);

    // Without the slow key, only a speed at or below the slow one is put back to normal, so a
    // higher one is kept. Steering has already run, so a change tells from the next frame on.
    if (control->GetSlowMoveKey())
        speed = Steering::kSlowSpeed;
    else if (speed <= Steering::kSlowSpeed)
        speed = Steering::kNormalSpeed;
    ProcessShoot();
}

void Hero::SteerByTouch()
{
    const Vec2 position = GetPosition();
    const Vec2 way = control->GetMovementTargetPosition() - position;
    const float distanceSquared = way.x * way.x + way.y * way.y;
    // On the target there is no direction, and dividing by a length of zero below must be avoided.
    if (distanceSquared <= 0)
        return;

    Vec2 dir = way / Length(way);
    // Each axis is stopped on its own, and only outwards, so the ship can slide along an edge and
    // come back from it. At x = 4.9 with the finger to the right, x stands still while y goes on.
    if (dir.x > 0 ? position.x >= kTouchSideBound : position.x <= -kTouchSideBound)
        dir.x = 0;
    if (dir.y > 0 ? position.y >= kTouchTopBound : position.y <= kBottomBound)
        dir.y = 0;
    // Compared as squares, which saves a root: 0.025 stands for a distance of about 0.16.
    const float pace = distanceSquared > kArrivalDistanceSquared ? speed : speed / 10;
    transform.Move({dir * pace * Time::Delta(), 0});
}

void Hero::SteerByKeys()
{
    const bool left = control->GetLeftKey(), right = control->GetRightKey();
    const bool up = control->GetUpKey(), down = control->GetDownKey();
    const float stepX = Steering::Step(speed, up || down);
    const float stepY = Steering::Step(speed, left || right);

    Vec2 position = GetPosition();
    // The bound is tested before the step, so the ship may end up to one step beyond it. Left and
    // right together cancel out between the bounds.
    if (left && position.x > Steering::kLeftBound)
        position.x -= stepX;
    if (right && position.x < Steering::kRightBound)
        position.x += stepX;
    if (up && position.y < Steering::kTopBound)
        position.y += stepY;
    if (down && position.y > kBottomBound)
        position.y -= stepY;
    transform.SetXY(position);
}

void Hero::ProcessShoot()
{
    const bool isFiring = control->GetShootKey();
    if (isFiring) {
        // The count stands still while the key is up, so a new press carries on with the interval.
        // At 0 a volley goes out at once.
        if (shootFrame % kVolleyInterval == 0)
            FireVolley();
        ++shootFrame;
    } else {
        m_guns.SwitchLasersOff();
    }
    SetFireStart(isFiring);
    // Follows the volley, which therefore still uses the slow mode of the frame before.
    ProcessSlowMode();
    ProcessSkillKey();
}

void Hero::FireVolley()
{
    sfxPlayer->PlayFxSound(FxSoundPlayer::HERO_SHOT);
    // The other heroes leave here, so the mounted guns and homing shots are Zivuvir's alone.
    if (heroIndex != EnvValue::HERO_INDEX_ZIVUVIR) {
        isSlowMode ? girlShoot->ShootSlow() : girlShoot->ShootNormal();
        return;
    }
    isSlowMode ? ShootSlow() : ShootNormal();
    if (IsHomingDue())
        m_guns.ShootHoming();
}

void Hero::ShootNormal()
{
    MoveOptions(HeroSubOption::kNormalPlace);
    m_guns.ShootNormal(modeState, isSuperBullet);
}

void Hero::ShootSlow()
{
    m_guns.ShootSlow(modeState, isSuperBullet);
}

void Hero::SetFireStart(bool isVisible)
{
    // Called every frame, so it acts only on a change. The first flash stands for all three, which
    // must therefore be switched together.
    if (fireStart1->IsActiveSelf() == isVisible)
        return;
    for (GameObject* flash : {fireStart1.Get(), fireStart2.Get(), fireStart3.Get()})
        flash->SetActive(isVisible);
}

void Hero::ProcessSlowMode()
{
    isSlowMode = control->GetSlowMoveKey();
    // The graze display appears with slow mode, but goes away only in the normal mode state. In
    // another state it stays up after the key is released.
    if (isSlowMode && !grazeUI->IsRender()) {
        grazeUI->ShowUI(true);
    } else if (!isSlowMode && grazeUI->IsRender() && modeState == MODE_STATE_NORMAL) {
        grazeUI->ShowUI(false);
        // Lets the next frame with the shoot key down fire at once instead of waiting out the old
        // interval.
        shootFrame = 0;
    }
    MoveOptions(isSlowMode ? HeroSubOption::kSlowPlace : HeroSubOption::kNormalPlace);
}

void Hero::MoveOptions(int place)
{
    // ProcessSlowMode asks for a place every frame, so the options are told only when it changes.
    // Other heroes have theirs switched off.
    if (heroIndex != EnvValue::HERO_INDEX_ZIVUVIR || optionState == place)
        return;
    optionState = place;
    leftOption->SetOptionPos(place);
    rightOption->SetOptionPos(place);
}

} // namespace lf
