#pragma once

#include "core/BaseObject.h"

#include <array>

namespace lf {

class CameraDirection;
class DirectionObject;
class FxSoundPlayer;

// The banner of the boss warning: clouds close in, and the talisman strikes and throbs three times.
class NewWarningUI final : public BaseObject {
public:
    static constexpr std::array<Vec3, 3> kLeftCloudPos{
        {{-6.07f, 4.89f, 0}, {-7.28f, -0.29f, 0}, {-5.75f, -2.21f, 0}}};
    static constexpr std::array<Vec3, 5> kRightCloudPos{
        {{6.57f, 1.96f, 0}, {8.04f, 3.96f, 0}, {6.64f, -2.64f, 0}, {3.72f, -3.43f, 0}, {5.82f, 3.31f, 0}}};
    static constexpr Vec3 kWarningPos{0.25f, 0.72f, 0};

    std::array<Ref<DirectionObject>, kLeftCloudPos.size()> m_leftCloud;
    std::array<Ref<DirectionObject>, kRightCloudPos.size()> m_rightCloud;
    Ref<DirectionObject> m_mainLight;
    Ref<DirectionObject> m_warningText;
    Ref<DirectionObject> m_fadeOut;

    // Not before the banner has started. It forbids pausing; the warning allows it again.
    void ShowWarning();
    // Fades everything out and then destroys the banner.
    void HideWarning();

private:
    void Start() override;

    Routine ShowWarningCoroutine();
    Routine FadeInOutWarningText();
    Routine HideWarningCoroutine();

    // Where the clouds and the talisman come to rest.
    void InitPos();

    Ref<CameraDirection> m_camera;
    Ref<FxSoundPlayer> m_sfxPlayer;
    std::array<Vec3, kLeftCloudPos.size()> m_leftCloudPos{};
    std::array<Vec3, kRightCloudPos.size()> m_rightCloudPos{};
    Vec3 m_warningPos{};
};

} // namespace lf
