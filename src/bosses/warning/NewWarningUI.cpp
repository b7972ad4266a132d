#include "bosses/warning/NewWarningUI.h"

#include "bosses/Waits.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraDirection.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"

namespace lf {
namespace {

constexpr float kBeat = 0.3f; // seconds

void Fade(DirectionObject& picture, bool isShow, float speed)
{
    picture.StartAlpha(isShow, speed, false, 1, 0);
}

void DriftIn(DirectionObject& cloud, Vec3 place, float speed)
{
    cloud.StartMove(place, speed, false, false);
    Fade(cloud, true, 0.01f);
}

} // namespace

void NewWarningUI::Start()
{
    m_camera = Find<CameraDirection>("GameManager");
    m_sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    CustomPlayerPrefs::SetInt(PrefKey::BOSSWARNINGACTIVE, 0);
}

void NewWarningUI::InitPos()
{
    m_leftCloudPos = kLeftCloudPos;
    m_rightCloudPos = kRightCloudPos;
    m_warningPos = kWarningPos;
}

void NewWarningUI::ShowWarning()
{
    InitPos();
    StartRoutine(ShowWarningCoroutine());
    CustomPlayerPrefs::SetInt(PrefKey::BOSSWARNINGACTIVE, 1);
}

void NewWarningUI::HideWarning()
{
    StartRoutine(HideWarningCoroutine());
}

Routine NewWarningUI::ShowWarningCoroutine()
{
    for (std::size_t i = 0; i < m_rightCloud.size(); ++i) {
        co_await SecondsThenUnpaused(this, kBeat);
        const bool isPair = i < m_leftCloud.size();
        if (isPair)
            DriftIn(*m_leftCloud[i], m_leftCloudPos[i], 0.02f);
        DriftIn(*m_rightCloud[i], m_rightCloudPos[i], isPair ? 0.02f : 0.04f);
    }
    m_fadeOut->StartAlpha(true, 0.04f, false, 0.8f, 0);

    co_await SecondsThenUnpaused(this, kBeat);
    m_camera->ShakeOn(0);
    m_warningText->StartMoveZ(m_warningPos, 0.08f, false);

    co_await SecondsThenUnpaused(this, 0.18f);
    m_sfxPlayer->PlayFxSound(FxSoundPlayer::TALISMAN_IMPACT);
    StartRoutine(FadeInOutWarningText());
    Fade(*m_mainLight, true, 0.02f);
}

Routine NewWarningUI::FadeInOutWarningText()
{
    constexpr int kThrobs = 3;
    constexpr int kHalfThrobFrames = 41;

    co_await UnpausedFrames(this, 1);
    for (int throb = 0; throb < kThrobs; ++throb) {
        co_await UnpausedFrames(this, kHalfThrobFrames);
        Fade(*m_warningText, false, 0.05f);
        co_await UnpausedFrames(this, kHalfThrobFrames);
        m_sfxPlayer->PlayFxSound(FxSoundPlayer::HEART_BEAT);
        Fade(*m_warningText, true, 0.05f);
    }
}

Routine NewWarningUI::HideWarningCoroutine()
{
    co_await SecondsThenUnpaused(this, kBeat);
    Fade(*m_mainLight, false, 0.04f);
    Fade(*m_warningText, false, 0.05f);

    co_await UnpausedFrames(this, 1);
    for (const Ref<DirectionObject>& cloud : m_leftCloud)
        Fade(*cloud, false, 0.02f);
    for (const Ref<DirectionObject>& cloud : m_rightCloud)
        Fade(*cloud, false, 0.02f);
    Fade(*m_fadeOut, false, 0.04f);

    co_await UnpausedFrames(this, 2);
    Destroy(gameObject, 1.5f);
}

} // namespace lf
