/*
 * Runs the first stage's script, enemies and bullet patterns frame by frame and compares what they
 * do with written timings. A recording counts the bullets fired in each frame and the tables of
 * beats expand into the same form, so one equality check covers both timing and number. The script
 * tests poll the stage driver for its step instead. A gunner or flyer is switched off once
 * recorded, so that its shots do not enter the next recording.
 */
#include "bosses/warning/WarningDirection.h"
#include "bullets/BulletManager.h"
#include "patterns/stage1/Pattern2WayTarget.h"
#include "patterns/stage1/PatternCircle4Way.h"
#include "patterns/stage1/PatternCircleTrans.h"
#include "patterns/stage1/PatternMonTree.h"
#include "patterns/stage1/PatternSchema.h"
#include "patterns/stage1/PatternSoulGoblin.h"
#include "patterns/stage1/PatternTargetLine.h"
#include "scenes/stage/EnemyTemplates.h"
#include "stage/StageTest.h"
#include "stage/stage1/EnemyManager.h"
#include "stage/stage1/Stage1Enemy.h"

#include <map>
#include <set>

namespace lf {
namespace {

class FirstStageTest : public StageTest {
protected:
    static std::vector<const BulletBase*> JustFired()
    {
        // Asks for the current frame only, so call it after RunFrames and before the next one.
        return Find<BulletManager>("GameManager")->FirstStageBulletsFiredIn(Time::Frame());
    }

    // The next frame is frame 0.
    Volleys Record(int frames)
    {
        Volleys volleys;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Silent frames get no entry, so a stray volley breaks the comparison just as a
            // missing one does.
            if (const auto fired = JustFired(); !fired.empty())
                volleys[frame] = static_cast<int>(fired.size());
        }
        return volleys;
    }

    // A beat reads first frame, last frame, interval, bullets: {121, 241, 20, 4} is 4 bullets at
    // 121, 141 and so on to 241. Beats that meet add up: the 4 and 15 of PatternCircle4Way make 19
    // on frame 121.
    template <class Pattern>
    void ExpectPattern(const std::vector<Beat>& beats)
    {
        GameObject& gunner = NewObject("Gunner", {0, 3, 0});
        gunner.AddComponent<Pattern>();
        EXPECT_EQ(Record(250), Expand(beats)) << typeid(Pattern).name();
        gunner.SetActive(false);
    }
};

TEST_F(FirstStageTest, TheScriptRunsThroughBothHalvesToTheBoss)
{
    LoadStage({});
    EnemyManager& driver = *Find<EnemyManager>("EnemyManager");
    const WarningDirection& warning = *Find<WarningDirection>("WarningDirection");
    // Gives the frames since the previous wait, so the numbers below are gaps between steps, not
    // times from the start.
    const auto framesTo = [&](int step) { return RunUntil([&] { return driver.SpawnStep() == step; }); };
    EXPECT_FALSE(Find("StageManager"));

    EXPECT_NEAR(RunUntil([] { return EnemyCount() > 0; }), 1 + 81 + 1 + 241 + 1, 1);
    RunPaused(50);
    EXPECT_EQ(framesTo(14), 1994 - 1);
    EXPECT_EQ(framesTo(15) % 60, 0);
    EXPECT_EQ(framesTo(53), 3958);
    EXPECT_TRUE(Find("Town"));
    EXPECT_FALSE(warning.isStart);
    framesTo(54);
    EXPECT_TRUE(warning.isStart);
    EXPECT_EQ(EnemyCount(), 0);
}

TEST_F(FirstStageTest, AStragglerIsSentHomeAfterTwentySeconds)
{
    LoadStage({});
    EnemyManager& driver = *Find<EnemyManager>("EnemyManager");
    driver.SpawnRightPattern(1);
    int calls = 1;
    // No frame runs here; the calls themselves are the clock. The count starts at 1 to include the
    // call that answers true, so 1319 refusals come before it. The limit of 2000 keeps a failure
    // from looping forever.
    while (!driver.IsClearScreen() && calls < 2000)
        ++calls;
    EXPECT_EQ(calls, 1320);
}

TEST_F(FirstStageTest, TheEnemiesFireByDifficulty)
{
    struct Case {
        Template enemy;
        int difficulty;
        int frames;
        std::vector<Beat> beats;
    };
    const Case cases[] = {
        {MothTemplate(), 1, 250, {{120, 240, 120, 1}}},
        {MothTemplate(), 2, 250, {{120, 240, 120, 3}}},
        {BatTemplate(), 0, 230, {{80, 95, 5, 2}, {206, 221, 5, 2}}},
        {BatTemplate(), 1, 180, {{60, 70, 5, 3}, {80, 95, 5, 2}}},
        {BatTemplate(), 2, 300, {{60, 130, 5, 3}, {140, 215, 5, 2}}},
        {BellTemplate(), -1, 380, {{91, 181, 30, 5}, {372, 372, 1, 5}}},
        {BellTemplate(), 1, 380, {{91, 181, 30, 5}, {231, 281, 10, 8}, {372, 372, 1, 5}}},
        {BellTemplate(), 2, 405, {{71, 141, 10, 5}, {231, 331, 10, 8}, {402, 402, 1, 5}}},
        // It passes y 0 after some 612 frames.
        {CarpTemplate(), 0, 800, {{1, 601, 60, 36}}},
        {CarpTemplate(), 1, 130, {{1, 121, 60, 54}}},
        {CarpTemplate(), 2, 70, {{1, 61, 60, 54}, {1, 69, 1, 1}}},
    };
    LoadQuietField();
    for (const auto& [enemy, difficulty, frames, beats] : cases) {
        settings.SetInt(PrefKey::DIFFICULT, difficulty);
        Stage1Enemy& flyer = *Instantiate<Stage1Enemy>(enemy);
        flyer.SetMoveInfo(1);
        EXPECT_EQ(Record(frames), Expand(beats)) << enemy.name << " at difficulty " << difficulty;
        flyer.gameObject.SetActive(false);
    }
}

TEST_F(FirstStageTest, KillingTheCarpClearsItsBullets)
{
    LoadQuietField();
    const BulletManager& bullets = *Find<BulletManager>("GameManager");
    Stage1Enemy& carp = *Instantiate<Stage1Enemy>(CarpTemplate());
    carp.SetMoveInfo(0);
    RunFrames(380);
    // Without this the final check would also pass for a carp that never fired.
    EXPECT_GT(bullets.FlyingEnemyBulletCount(), 0);
    carp.GetComponent<EnemyBase>()->DeadEnemy();
    RunFrames(3);
    EXPECT_EQ(bullets.FlyingEnemyBulletCount(), 0);
}

TEST_F(FirstStageTest, ThePatternsKeepTheirBeats)
{
    LoadQuietField();
    ExpectPattern<Pattern2WayTarget>({{121, 241, 120, 8}, {121, 181, 15, 1}});
    ExpectPattern<PatternCircle4Way>({{121, 241, 20, 4}, {121, 201, 80, 15}});
    ExpectPattern<PatternCircleTrans>({{121, 241, 10, 9}});
    ExpectPattern<PatternMonTree>({{121, 241, 120, 35}});
    ExpectPattern<PatternSchema>({{121, 241, 120, 48}});
    ExpectPattern<PatternSoulGoblin>({{121, 246, 5, 4}});
    ExpectPattern<PatternTargetLine>({{121, 241, 30, 5}});
}

TEST_F(FirstStageTest, APatternsDelayRunsThroughAPauseAndItsCrossTurns)
{
    LoadQuietField();
    NewObject("Gunner", {0, 3, 0}).AddComponent<PatternCircle4Way>();
    RunPaused(200);
    // The delay ran out during the pause, so the volley due on frame 121 comes on frame 0 and the
    // one due on 141 on frame 20.
    EXPECT_EQ(Record(21), (Volleys{{0, 19}, {20, 4}}));

    std::set<int> directions;
    for (const BulletBase* bullet : JustFired())
        directions.insert(bullet->Stages().front().dir);
    // The recording ended on frame 20, so these are its 4 bullets: 90 degrees apart, with the
    // whole cross turned 13 degrees off the axes.
    EXPECT_EQ(directions, (std::set{13, 103, 193, 283}));
}

} // namespace
} // namespace lf
