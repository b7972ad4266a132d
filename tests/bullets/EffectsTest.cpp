// Explosions and the pooled effects: the frames they keep, and which of them a pause holds.

#include "bullets/BulletManager.h"
#include "bullets/effects/EffectManager.h"
#include "bullets/effects/EnemyHitEffect.h"
#include "bullets/effects/LeafEffectManager.h"
#include "bullets/effects/LelfMove.h"
#include "bullets/explosions/BossNormalExplosion.h"
#include "bullets/explosions/CrossExplosion.h"
#include "bullets/explosions/Explosion.h"
#include "bullets/explosions/WakeBossExplosion.h"
#include "bullets/legacy/BaseExplosion.h"
#include "player/hud/BreakSoulEffect.h"
#include "scenes/play/ExplosionTemplates.h"
#include "support/PlayTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace lf {
namespace {

// Finds the explosions and effects that a test has set going. The lists keep the order in which
// the objects were made, and the tests rely on it to tell by index which piece is which.
class EffectsTest : public PlayTest {
protected:
    // Every object of the world that carries `T`, active or not, in the order of their making.
    template <class T>
    std::vector<Ref<T>> AllOf() const
    {
        std::vector<Ref<T>> found;
        for (const auto& object : world.Objects()) {
            if (const Ref<T> component = object->GetComponent<T>())
                found.push_back(component);
        }
        return found;
    }

    // The explosions that are not among `before`.
    std::vector<Ref<Explosion>> MadeSince(const std::vector<Ref<Explosion>>& before) const
    {
        // The field may hold explosions of its own, so a test lists them before it makes its
        // effect and gets back just the new pieces, still in the order of their making.
        std::vector<Ref<Explosion>> made;
        std::ranges::copy_if(AllOf<Explosion>(), std::back_inserter(made), [&](const Ref<Explosion>& piece) {
            return std::ranges::find(before, piece) == before.end();
        });
        return made;
    }

    // Looks at the picture and not at the explosion's own object, which may be active while the
    // blast still waits out its delay.
    static bool IsLit(const Explosion& piece) { return piece.FindChild("ExplosionPic")->IsActive(); }
    static long Lit(const std::vector<Ref<Explosion>>& pieces)
    {
        return std::ranges::count_if(pieces, [](const Ref<Explosion>& piece) { return IsLit(*piece); });
    }
};

TEST_F(EffectsTest, AnExplosionHoldsStillThroughItsDelayThenBurnsForSixtyFrames)
{
    LoadEmptyField();
    Explosion& blast = *Instantiate<Explosion>(ExplosionTemplate());
    // Upwards, 0.05 a frame. In the first lit frame it has made one step, from 2 to 2.05; had it
    // drifted through a delay of 15 as well, it would be far higher.
    blast.SetMove(90, 0.05f);
    // The second play with the same delay must look like the first.
    for (const int delay : {0, 15, 15}) {
        blast.StartExplosion({1, 2, 0}, delay, true);
        EXPECT_EQ(RunUntil([&] { return IsLit(blast); }, 100), delay + 1) << delay;
        EXPECT_NEAR(blast.transform.Position().y, 2.05f, 1e-5f) << "the drift begins with the blast";
        // Counted from the frame in which it lit, so with a delay of 15 the whole play takes 16 +
        // 60 = 76 frames.
        EXPECT_EQ(RunUntil([&] { return !blast.gameObject.IsActive(); }, 100), 60) << delay;
    }
}

TEST_F(EffectsTest, TheCrossLightsOneArmFasterAndAPauseHoldsIt)
{
    LoadEmptyField();
    const std::vector<Ref<Explosion>> before = AllOf<Explosion>();
    CrossExplosion& cross = *Instantiate<CrossExplosion>(CrossExplosionTemplate());
    RunFrames();
    // Taken after a frame has run and before the blast is started, so that the pieces are all
    // there and none is lit yet.
    const std::vector<Ref<Explosion>> pieces = MadeSince(before);
    ASSERT_EQ(pieces.size(), 4 * 4 + 1u);

    cross.StartExplosion({0, 2, 0});
    // Each piece lights in the frame after it is started: the arms' first pieces in step 2, the
    // right-up arm's next ones 5 frames apart, the others' 10 apart; the big blast starts in step 40.
    const struct {
        // Step 12 adds the right-up arm's third piece and the second of the other three arms: 5 +
        // 1 + 3 = 9. Step 17 adds the right-up arm's last, step 22 and step 32 three each, and
        // step 41 the big blast, which makes 17.
        int step;
        long lit;
    } timeline[] = {{1, 0},   {2, 4},   {6, 4},   {7, 5},   {12, 9}, {17, 10},
                    {22, 13}, {31, 13}, {32, 16}, {40, 16}, {41, 17}};
    int step = 0;
    for (const auto& [at, lit] : timeline) {
        RunFrames(at - step);
        step = at;
        EXPECT_EQ(Lit(pieces), lit) << "step " << at;
        // The end is reported in step 40, when the big blast is started, one step before it can be
        // seen.
        EXPECT_EQ(cross.isEndExplosion, at >= 40) << "step " << at;
        if (at == 7) {
            EXPECT_TRUE(IsLit(*cross.smallExplosionRightUp()[1]));
            for (const auto& arm : {cross.smallExplosionRightDown(), cross.smallExplosionLeftUp(),
                                    cross.smallExplosionLeftDown()})
                EXPECT_FALSE(IsLit(*arm[1]));
        }
        if (at == 12) {
            // The 60 paused frames are not added to the step, so the rest of the timeline holds
            // only if the cross goes on exactly where it stopped.
            Broadcast(Message::OnPauseGame);
            RunFrames(60);
            EXPECT_EQ(Lit(pieces), lit) << "paused";
            Broadcast(Message::OnResumeGame, Audience::AllObjects);
        }
    }
}

TEST_F(EffectsTest, AFirstFormDiesInAHundredAndSixtyFramesWhateverThePause)
{
    LoadEmptyField();
    const std::vector<Ref<Explosion>> before = AllOf<Explosion>();
    BossNormalExplosion& death = *Instantiate<BossNormalExplosion>(BossNormalExplosionTemplate());
    death.StartExplosion({0, 3, 0});
    // Sent before the first frame, so the whole death has to run under the pause.
    Broadcast(Message::OnPauseGame);
    RunFrames();
    const std::vector<Ref<Explosion>> pieces = MadeSince(before);
    // The scatter, the four arms, and the big one last.
    ASSERT_EQ(pieces.size(), 40 + 4 * 6 + 1u);
    const Explosion& firstOfCross = *pieces[40];
    const Explosion& big = *pieces.back();

    // The frame that was run to find the pieces was the first step. Each wait adds the frames it
    // took, so the waits must follow the order in which the pieces light: 122, 158, 161.
    int step = 1;
    step += RunUntil([&] { return IsLit(firstOfCross); }, 200);
    EXPECT_EQ(step, 122);
    EXPECT_FALSE(death.isEndExplosion);
    step += RunUntil([&] { return IsLit(*pieces[39]); }, 200);
    EXPECT_EQ(step, 2 + 4 * 39) << "the last of the scatter";
    step += RunUntil([&] { return IsLit(big); }, 200);
    EXPECT_EQ(step, 161);
    EXPECT_TRUE(death.isEndExplosion);
}

TEST_F(EffectsTest, AnAwakenedBossDiesInSlowMotionAndRunsOnUnderThePause)
{
    LoadEmptyField();
    WakeBossExplosion& death = *Instantiate<WakeBossExplosion>(WakeBossExplosionTemplate());
    death.StartExplosion({0, 3, 0});
    Broadcast(Message::OnPauseGame);
    EXPECT_EQ(death.GetExplosionFrame(), 0);

    std::vector<int> slowSteps;
    for (int step = 1; step <= 280; ++step) {
        // Stepped one frame at a time, because the slow motion lasts just ten steps and is seen
        // only by reading the frame rate after each.
        RunFrames();
        if (Time::TargetFrameRate() != 60)
            slowSteps.push_back(step);
        if (step == 240 || step == 279) {
            EXPECT_EQ(death.GetExplosionFrame(), step);
            EXPECT_FALSE(death.isEndExplosion);
        }
    }
    // The counter equals the step up to 279 and drops back to 0 in step 280, so 0 means both not
    // begun and over; the end flag tells the two apart.
    EXPECT_EQ(death.GetExplosionFrame(), 0) << "over";
    EXPECT_TRUE(death.isEndExplosion);
    ASSERT_EQ(slowSteps.size(), 10u);
    EXPECT_EQ(slowSteps.front(), 260);
    // The rate belongs to the whole game and not to the explosion, so it must be back at 60 when
    // the boss is gone.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

// Each piece flies off in its own third of the circle, slowing, until the first one stops.
TEST_F(EffectsTest, AStandAloneBurstSendsItsThreePiecesApartUntilTheFirstStops)
{
    LoadEmptyField();
    GameObject& burst = NewObject("burst", {1, 2, 0});
    const std::array pieces{&burst.AddChild("ExplosionPic"), &burst.AddChild("ExplosionPic2"),
                            &burst.AddChild("ExplosionPic3")};
    burst.AddComponent<BaseExplosion>();
    RunFrames(1);
    std::array<Vec2, 3> before{};
    std::ranges::transform(pieces, before.begin(),
                           [](GameObject* piece) { return Vec2(piece->transform.Position()); });
    RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        const Vec2 step = Vec2(pieces[i]->transform.Position()) - before[i];
        float degrees = std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>;
        // atan2 answers from -180 to 180, while the thirds are counted from 0 to 360: -60 becomes
        // 300, which lies in the last third.
        if (degrees < 0)
            degrees += 360;
        EXPECT_GE(degrees, 120.0f * static_cast<float>(i) - 0.5f) << i;
        EXPECT_LT(degrees, 120.0f * static_cast<float>(i + 1)) << i;
        // Even the slowest piece, starting at 0.15, has lost no more than 0.04 in two frames and
        // still moves faster than 0.1.
        EXPECT_GT(std::hypot(step.x, step.y), 0.1f) << i;
    }
    // Speeds of 0.15 to 0.25 falling by 0.02 a frame are all spent within 13 frames.
    RunFrames(13);
    const Vec3 stoppedAt = pieces[0]->transform.Position();
    RunFrames(5);
    EXPECT_EQ(pieces[0]->transform.Position(), stoppedAt);
}

TEST_F(EffectsTest, AHitSparkBurnsOutAlsoDuringAPause)
{
    LoadEmptyField();
    EnemyHitEffect& spark = *Find<BulletManager>("GameManager")->GetDamageEff();
    Broadcast(Message::OnPauseGame);
    spark.StartEffect({1, 1, 0});
    RunFrames(20);
    spark.StartEffect({1, 1, 0});
    // Without the fresh count the spark would go out about 20 frames sooner, since it had already
    // burned that long.
    EXPECT_EQ(RunUntil([&] { return !spark.gameObject.IsActive(); }, 100), 41) << "a restart counts afresh";
}

TEST_F(EffectsTest, EveryStormSendsAllLeavesFromTheFourEdgesAndAPauseFreezesThem)
{
    LoadEmptyField();
    LeafEffectManager& storm = *Find<LeafEffectManager>("GameManager");
    // The order matters: leaf i is expected in band i % 4, so leaves 0, 4 and 8 all come from
    // above.
    const std::vector<Ref<LelfMove>> leaves = AllOf<LelfMove>();
    ASSERT_EQ(leaves.size(), std::size_t{LeafEffectManager::LEAF_COUNT_MAX});
    // Above, below, left and right of the view, in turn.
    const struct Band {
        Vec2 low, high;
        bool Contains(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
    } bands[] = {{{-7.15f, 7.19f}, {7.58f, 8.32f}},
                 {{-7.15f, -5.85f}, {7.58f, -5.19f}},
                 {{-7.5f, -5.32f}, {-7.15f, 7.19f}},
                 {{5.68f, -5.32f}, {6.12f, 7.19f}}};
    const Vec3 goal{0.5f, 3, 0};

    // The 20 frames run after each storm. The second storm therefore starts while the leaves of
    // the first may still be flying, and must send them all from the edges again; after it, they
    // are well under way when the pause comes.
    for (int storms = 0; storms < 2; ++storms, RunFrames(20)) {
        storm.StartBulletPatternEffect(goal);
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            ASSERT_TRUE(leaves[i]->gameObject.IsActive());
            ASSERT_TRUE(bands[i % 4].Contains(Vec2(leaves[i]->transform.Position()))) << i;
        }
    }

    Broadcast(Message::OnPauseGame);
    const Vec3 held = leaves[7]->transform.Position();
    RunFrames(30);
    EXPECT_EQ(leaves[7]->transform.Position(), held);
    Broadcast(Message::OnResumeGame, Audience::AllObjects);
    RunUntil(
        [&] {
            return std::ranges::none_of(leaves, [](const auto& leaf) { return leaf->gameObject.IsActive(); });
        },
        101);
    // An inactive leaf keeps its last position, so where it ended can still be read after it has
    // gone out.
    for (const Ref<LelfMove>& leaf : leaves)
        EXPECT_LT(Length(Vec2(leaf->transform.Position() - goal)), 0.5f) << "and never quite on it";
}

TEST_F(EffectsTest, InCoopEachShipHasItsOwnTwentyBursts)
{
    // Set before the field is loaded, since the bursts counted below are made by then: 20 for each
    // of two ships.
    EnvValue::IS_COOP_MODE = true;
    LoadEmptyField();
    const std::vector<Ref<BreakSoulEffect>> bursts = AllOf<BreakSoulEffect>();
    ASSERT_EQ(bursts.size(), 40u);
    // Counts the active bursts from `from` up to but not including `to`, so 0 to 20 and 20 to 40
    // are the two ships' shares.
    const auto flying = [&](std::size_t from, std::size_t to) {
        return std::count_if(bursts.begin() + static_cast<long>(from), bursts.begin() + static_cast<long>(to),
                             [](const auto& burst) { return burst->gameObject.IsActive(); });
    };

    EffectManager& effects = *Find<EffectManager>("GameManager");
    effects.StartSoulCollectEffect(true);
    EXPECT_EQ(flying(0, 20), 0);
    EXPECT_EQ(flying(20, 40), 20);
    effects.StartSoulCollectEffect(false);
    // No frame has run since the first call, so its 20 are still flying and the other ship's 20
    // join them.
    EXPECT_EQ(flying(0, 40), 40);
}

} // namespace
} // namespace lf
