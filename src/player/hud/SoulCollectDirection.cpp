/*
 * Directs three shows that start separately: a label that slides in and out, a banner that
 * `Update` leads through its steps, and an overlay that darkens and then fades out. The label and
 * the overlay run in routines, while the banner waits for the flag that `StartSoulCollect` sets.
 * `Init` sends the label and the banner to their resting places and hides everything, at the start
 * and after each banner.
 */
#include "player/hud/SoulCollectDirection.h"

#include "core/audio/FxSoundPlayer.h"
#include "core/platform/PlatformManager.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"

namespace lf {
namespace {

constexpr Vec3 kReadyShown{-0.92f, 5.87f, 0};
constexpr Vec3 kReadyGone{-6.27f, 5.87f, 0};
constexpr float kReadySeconds = 3;

constexpr Vec3 kSoulShown{0.16f, 3.85f, 0};
constexpr Vec3 kSoulGone{8.83f, 3.85f, 0};
constexpr Vec3 kModeShown{-0.23f, 2.22f, 0};
constexpr Vec3 kModeGone{-8.19f, 2.22f, 0};
constexpr float kBannerSpeed = 0.08f;
constexpr float kWingFadeSpeed = 0.15f;
constexpr int kHoldFrames = 100;
constexpr int kLeaveFrames = 80;

constexpr float kDarkenSpeed = 0.006f;
constexpr float kDarkest = 0.6f;

constexpr float kAtOnce = 1;

void Slide(DirectionObject& piece, Vec3 to, float speed)
{
    piece.StartMove(to, speed, /*isLocal=*/true);
}

Renderer& RendererOf(const Component& piece)
{
    return *piece.GetComponent<Renderer>();
}

} // namespace

void SoulCollectDirection::Start()
{
    soulColAlpha = FindChild<DirectionUtil>("SoulColAlpha");
    soulColReady = FindChild<DirectionObject>("soulcolReady");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    Init();
}

void SoulCollectDirection::Init()
{
    Slide(*soulColReady, kReadyRest, kAtOnce);
    Slide(*m_soulColPic, kSoulRest, kAtOnce);
    Slide(*m_modePic, kModeRest, kAtOnce);
    soulColAlpha->SetAlphaMode(true, kDarkenSpeed);
    FadeWings(false, kAtOnce);
    // The step goes back together with the flag, so the next banner begins with `Enter`.
    directionStep = Step::Enter;
    isStart = false;
    EnableRenderers(false);
}

void SoulCollectDirection::EnableRenderers(bool isEnabled)
{
    for (const auto& piece : {m_soulColPic, m_modePic, m_leftWing, m_rightWing, soulColReady})
        RendererOf(*piece).SetEnabled(isEnabled);
    // The overlay is a `DirectionUtil`, and a braced list in a loop takes only one type, so it
    // stands apart.
    RendererOf(*soulColAlpha).SetEnabled(isEnabled);
}

void SoulCollectDirection::FadeWings(bool isShow, float speed)
{
    m_leftWing->StartAlpha(isShow, speed);
    m_rightWing->StartAlpha(isShow, speed);
}

void SoulCollectDirection::StartSoulColReady()
{
    // `Init` left the label hidden. The banner's pieces stay hidden until `Update` shows them.
    RendererOf(*soulColReady).SetEnabled(true);
    Slide(*soulColReady, kReadyShown, 0.04f);
    StartRoutine(WithdrawReadyLabel());
}

Routine SoulCollectDirection::WithdrawReadyLabel()
{
    // The time counts from the start of the slide, not from the label's arrival.
    co_await Seconds(kReadySeconds);
    Slide(*soulColReady, kReadyGone, 0.03f);
}

void SoulCollectDirection::StartSoulCollect()
{
    PlatformManager::Instance().UnlockAchievement(AchievementID::LostSouls);
    isStart = true;
    sfxPlayer->PlayFxSound(FxSoundPlayer::START_SOUL_COLLECT_MODE);
}

void SoulCollectDirection::Update()
{
    if (!isStart)
        return;
    // This is repeated in each frame of the banner and includes the label and the overlay.
    EnableRenderers(true);
    switch (directionStep) {
    case Step::Enter:
        Slide(*m_soulColPic, kSoulShown, kBannerSpeed);
        Slide(*m_modePic, kModeShown, kBannerSpeed);
        FadeWings(true, kWingFadeSpeed);
        directionStep = Step::Hold;
        break;
    case Step::Hold:
        // The slide in is part of these frames: the pictures set off again in the 101st frame
        // after `Enter`.
        if (++m_waitFrame > kHoldFrames) {
            FadeWings(false, kWingFadeSpeed);
            Slide(*m_soulColPic, kSoulGone, kBannerSpeed);
            Slide(*m_modePic, kModeGone, kBannerSpeed);
            // `Leave` uses the same counter: left at 101, it would already be past 80 and end the
            // banner at once.
            m_waitFrame = 0;
            directionStep = Step::Leave;
        }
        break;
    case Step::Leave:
        if (++m_waitFrame > kLeaveFrames) {
            // `Init` doesn't clear the counter. Left at 81, it would cut the next hold to 20
            // frames.
            m_waitFrame = 0;
            Init();
        }
        break;
    }
}

void SoulCollectDirection::StartSoulFadeOut()
{
    // The last flash left the overlay set to fade out.
    soulColAlpha->SetAlphaMode(true, kDarkenSpeed);
    // The argument is true for both directions; the mode set before the call decides whether the
    // overlay darkens or clears.
    soulColAlpha->StartAlpha(true);
    StartRoutine(EndFlashWhenDark());
}

Routine SoulCollectDirection::EndFlashWhenDark()
{
    // The loop waits for a frame before it first reads the alpha, and it goes by the alpha
    // reached, not by time.
    do
        co_await NextFrame();
    while (RendererOf(*soulColAlpha).material.color.a < kDarkest);
    soulColAlpha->SetAlphaMode(false, kAtOnce);
    soulColAlpha->StartAlpha(true);
}

} // namespace lf
