/*
 * Plays the real game scene to check the services around a stage: the loading gate, the fade to
 * the next scene, graze counting and touch control. Most tests go through Load and then OpenGate,
 * which waits on the global EnvValue::LOADING_END. The last test needs no scene and drives the
 * debug chain through a small probe.
 */
#include "core/EnvValue.h"
#include "core/GameManager.h"
#include "core/audio/BGMPlayer.h"
#include "core/input/GameTouchControlsManager.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/TouchWidget.h"
#include "support/EngineTest.h"

namespace lf {

namespace {

class PlaySceneServicesTest : public EngineTest {
protected:
    GameManager& Load(int stage)
    {
        // The stage and lives are written first so that they are in place when the scene builds.
        // The returned manager belongs to that scene, so a later Load needs its own reference.
        settings.SetInt(PrefKey::STAGENUM, stage);
        settings.SetInt(PrefKey::LIFECOUNT, EnvValue::BASE_LIFE_COUNT);
        world.LoadSceneNow("gameScene");
        return *Find<GameManager>("GameManager");
    }

    int OpenGate()
    {
        return RunUntil([] { return EnvValue::LOADING_END; });
    }
};

TEST_F(PlaySceneServicesTest, TheGateOpensOnThe121stReadyFrame)
{
    GameManager& manager = Load(0);
    const Ref<SpriteRenderer> cover = manager.m_fadeOut->GetComponent<SpriteRenderer>();
    // Without the music player the gate stays shut for 300 frames, far beyond the 121 it needs.
    // Counting begins once the music has been created.
    manager.m_bgmPlayer->SetEnabled(false);
    RunFrames(300);
    EXPECT_FALSE(EnvValue::LOADING_END);

    manager.m_bgmPlayer->SetEnabled(true);
    RunUntil([&] { return manager.m_bgmPlayer->IsCreateBGM(); });
    EXPECT_EQ(OpenGate(), 121);
    EXPECT_EQ(cover->color.a, 1);
    RunFrames(21);
    EXPECT_FALSE(cover->IsEnabled());
}

TEST_F(PlaySceneServicesTest, AStageEndsByFadingToTheNextScene)
{
    const struct {
        int stage;
        bool zooms;
        const char* next;
    } cases[] = {{0, false, "result"}, {1, true, "result"}, {4, false, "title"}};
    for (const auto& [stage, zooms, next] : cases) {
        GameManager& manager = Load(stage);
        OpenGate();
        RunFrames(30);
        manager.StageEnd();
        RunFrames(100);
        EXPECT_EQ(Find("UICamera")->transform.Position().z > -9, zooms) << stage;
        // The scene changes on the 101st frame after StageEnd. The gate is shut again by then, so
        // OpenGate has to wait anew in the next round.
        EXPECT_EQ(RunUntil([&] { return ActiveSceneName() == next; }, 5), 1) << stage;
        EXPECT_FALSE(EnvValue::LOADING_END);
    }
}

TEST_F(PlaySceneServicesTest, AGrazeCountsOnlyAFewFramesAfterTheLast)
{
    GameManager& manager = Load(0);
    // Frames before each call: a call counts four or more frames after the last one that counted.
    for (const int gap : {12, 4, 3, 2, 1}) {
        // 12 and 4 count, 3 does not. The gap of 2 then counts, because 3 + 2 = 5 frames have
        // passed since the last counted call. The final 1 does not, which leaves 3.
        RunFrames(gap);
        manager.AddGraze();
    }
    EXPECT_EQ(manager.GrazeCount(), 3);
}

TEST_F(PlaySceneServicesTest, EveryScreenPointMeetsTheMovementPlane)
{
    Load(0);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = GameTouchControlsManager::GetWorldPosFromScreenPos(corner * Screen::kSize);
        EXPECT_NEAR(point.x, Lerp(-5.25f, 5.25f, corner.x), 0.01);
        EXPECT_NEAR(point.y, Lerp(-6.0f, 8.0f, corner.y), 0.01);
    }
}

TEST_F(PlaySceneServicesTest, TheHeroFollowsTheDragNotTheFinger)
{
    Load(0);
    OpenGate();
    RunFrames(400);
    const Transform& hero = Find("Hero")->transform;
    const float start = hero.Position().x;

    FingerDown({0.1f, 0.5f});
    RunFrames(3);
    FingerMove({0.3f, 0.5f});
    RunFrames(60);
    // The drag covers 0.2 of a screen 10.5 units wide, which is 2.1. Where the finger first lands
    // plays no part.
    EXPECT_NEAR(hero.Position().x - start, 2.1, 0.15);
}

// The hidden chain of debug presses, which the real managers feed from "DebugAction".
class DebugChainProbe final : public TouchControlsManager {
public:
    bool isPressed = false;

private:
    // The exchange uses up the press, so it lasts for one frame.
    void Update() override { StepDebugChain(std::exchange(isPressed, false)); }
};

TEST_F(PlaySceneServicesTest, FivePressesEachWithinASecondOfTheLastFlipTheTouchWidgets)
{
    GameObject& controls = NewObject("Touch Controller");
    auto& chain = controls.AddComponent<DebugChainProbe>();
    GameObject& shown = controls.AddChild("Shown");
    GameObject& hidden = controls.AddChild("Hidden");
    hidden.SetActive(false);
    const std::vector widgets{&shown.AddComponent<TouchWidget>(Action::Shoot, Vec2(1, 1)),
                              &hidden.AddComponent<TouchWidget>(Action::Skill, Vec2(1, 1))};
    const auto visible = [&] { return widgets[0]->IsVisible() && widgets[1]->IsVisible(); };
    const auto pressFiveTimes = [&](int framesApart) {
        for (int press = 0; press < 5; ++press) {
            chain.isPressed = true;
            RunFrames(framesApart);
        }
    };

    // The fifth press gives both widgets one common state instead of inverting each: the first
    // round shows both, although one was already visible, and the last round hides both.
    pressFiveTimes(55);
    EXPECT_TRUE(visible());
    pressFiveTimes(65); // more than a second between presses starts the count again
    EXPECT_TRUE(visible());
    pressFiveTimes(2);
    EXPECT_FALSE(widgets[0]->IsVisible() || widgets[1]->IsVisible());
}

} // namespace

} // namespace lf
