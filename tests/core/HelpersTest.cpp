/*
 * Runs small engine components one at a time: each test adds them to new objects, steps frames or
 * loads scenes, then reads transforms, flags or object counts. A pause arrives as a broadcast
 * message, so a component responds to it or ignores it by itself. The achievement test replaces
 * the store with a fake that records what it is told, to check when the delayed write happens.
 */
#include "core/legacy/AspectAdapters.h"
#include "core/legacy/Markers.h"
#include "core/legacy/PooledGameObject.h"
#include "core/legacy/SpriteUtil.h"
#include "core/legacy/SteamScript.h"
#include "core/lifetime/DDOL.h"
#include "core/lifetime/DestroyTimer.h"
#include "core/lifetime/DontDestroy.h"
#include "core/tween/GameObjectRotate.h"
#include "core/tween/RotObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/EngineTest.h"

namespace lf {

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, EveryDDOLSurvivesButOnlyTheFirstDontDestroy)
{
    world.AddScene("keepers", [] {
        NewObject("Every").AddComponent<DDOL>();
        NewObject("First").AddComponent<DontDestroy>();
    });
    world.AddScene("bare", [] {});
    // Loading "keepers" twice builds both objects twice, and "bare" adds nothing, so whatever is
    // found afterwards has survived a load: two DDOL, but one DontDestroy, because a second copy
    // does not stay.
    for (const char* scene : {"keepers", "keepers", "bare"})
        world.LoadSceneNow(scene);
    EXPECT_EQ(FindAllOfType<DDOL>().size(), 2u);
    EXPECT_EQ(FindAllOfType<DontDestroy>().size(), 1u);
}

TEST_F(HelpersTest, ThePauseStopsTheWheelButNotTheTopOrATimer)
{
    const Transform& wheel = NewObject("Wheel").AddComponent<RotObject>().transform;
    const Transform& top = NewObject("Top").AddComponent<GameObjectRotate>().transform;
    NewObject("Brief").AddComponent<DestroyTimer>().destroyTime = 2;
    RunFrames(60);
    EXPECT_TRUE(Find("Brief"));
    Broadcast(Message::OnPauseGame);
    // Together 60 + 66 = 126 frames, more than the timer's 2 seconds, with the last 66 under the
    // pause.
    RunFrames(66);
    EXPECT_NEAR(wheel.LocalRotation().EulerAngles().z, 330, 0.01);
    EXPECT_NEAR(top.LocalRotation().EulerAngles().y, 210, 0.01);
    EXPECT_FALSE(Find("Brief"));
}

TEST_F(HelpersTest, AspectAdaptersEnlargeAndShiftOnOurWiderScreen)
{
    GameObject& object = NewObject("Fitted");
    object.AddComponent<ScaleOnAspectChange>();
    object.AddComponent<MoveOnAspectChange>();
    EXPECT_NEAR(object.transform.LocalScale().x, 1.1219, 1e-3);
    EXPECT_NEAR(object.transform.Position().x, 1.0688, 1e-3);
}

TEST_F(HelpersTest, APooledObjectLosesItsColliderAndIsParkedBetweenUses)
{
    GameObject& object = NewObject("Pooled");
    object.AddComponent<BoxCollider2D>();
    PooledGameObject pooled(object);
    RunFrames();
    EXPECT_FALSE(object.GetComponent<BoxCollider2D>());

    pooled.SetPosition(1, 2, 0);
    pooled.SetActive(true);
    EXPECT_TRUE(object.IsActive());
    pooled.SetActive(false);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(object.transform.Position(), PooledGameObject::OFFSCREEN);
}

// Knows a single achievement.
struct FakeStore final : StoreClient {
    bool IsInitialised() const override { return true; }
    std::optional<bool> IsAchieved(std::string_view name) const override
    {
        // No value means that the store does not know the name, which differs from false, a known
        // achievement still locked.
        return name == "STAGE3_AWAKE_BOOS_KILL" ? std::optional(isAchieved) : std::nullopt;
    }
    void SetAchievement(std::string_view /*name*/) override { isAchieved = true; }
    void StoreStats() override { ++timesStored; }

    bool isAchieved = false;
    int timesStored = 0;
};

TEST_F(HelpersTest, AStoreAchievementIsSetOnceAndStoredASecondLater)
{
    FakeStore store;
    auto& script = NewObject("Store").AddComponent<SteamScript>(store);
    // The second 3 repeats a request. All three calls together must lead to a single StoreStats,
    // which comes on the 61st frame.
    for (const int index : {2, 3, 3})
        script.UnlockAchievment(index);
    RunFrames(60);
    EXPECT_EQ(store.timesStored, 0);
    RunFrames();
    EXPECT_EQ(store.timesStored, 1);
}

} // namespace

} // namespace lf
