#pragma once

namespace lf {

// Where a platform hears of achievements.
class AchievementInterface {
public:
    virtual ~AchievementInterface() = default;

    virtual void Init() = 0;
    // `index` is an `AchievementID`.
    virtual void UnlockAchievement(int index) = 0;
    virtual void OnUpdate() = 0;
};

// For platforms that keep no achievements.
class AchievementInterfaceStub final : public AchievementInterface {
public:
    void Init() override {}
    void UnlockAchievement(int /*index*/) override {}
    void OnUpdate() override {}
};

} // namespace lf
