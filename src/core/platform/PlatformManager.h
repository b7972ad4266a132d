#pragma once

#include "core/platform/AchievementID.h"
#include "core/platform/AchievementInterface.h"
#include "core/platform/RankingInterface.h"
#include "engine/scene/Component.h"

namespace lf {

// The game's one way to achievements and leaderboards. It outlives every scene, and after each load
// saves the settings and fits the new cameras. A second one removes itself.
class PlatformManager final : public Component {
    std::unique_ptr<AchievementInterface> m_achievementInterface;
    std::unique_ptr<RankingInterface> m_rankingInterface;

public:
    PlatformManager();

    // Makes the manager if there is none yet.
    static PlatformManager& Instance();

    RankingEvent& OnGetRankRangeResult = m_rankingInterface->OnRequestRankingRange;
    RankingEvent& OnGetFriendsRankResult = m_rankingInterface->OnRequestRankingFriends;
    RankingEvent& OnGetUsersResult = m_rankingInterface->OnRequestUsersUpdate;

    // `index` is an `AchievementID`.
    void UnlockAchievement(int index) { Instance().m_achievementInterface->UnlockAchievement(index); }

    void SetScore(const SScoreInfo& score) { m_rankingInterface->SetScore(score); }
    void GetRankRange(int gameMode, int start, int range)
    {
        m_rankingInterface->UpdateRanking(gameMode, start, range);
    }
    void GetFriendsRank(int gameMode) { m_rankingInterface->UpdateFriendsRanking(gameMode); }
    void GetUsersRank(int gameMode) { m_rankingInterface->UpdateUserRanking(gameMode); }
    void ShowNativeLeaderboard() { m_rankingInterface->ShowNativeLeaderboard(); }

private:
    void Awake() override;
    void Start() override { SetUpSafeArea(); }
    void Update() override { m_achievementInterface->OnUpdate(); }

    static void SetUpSafeArea();

    static inline Ref<PlatformManager> m_instance;
    static inline Ref<GameObject> m_SafeAreaBackgroundCameraObject;
};

} // namespace lf
