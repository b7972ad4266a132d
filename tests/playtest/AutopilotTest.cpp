/*
 * Checks the autopilot on two levels. The first tests call Autopilot::BestMove directly with
 * hand-made volleys and a small simulation of ship and bullets, without a game. The later ones
 * play whole runs with the autopilot on and read the outcome from the report's settings and scenes
 * or from the trace. Volleys come from Fan, and NearestMiss flies them twice, once against a still
 * ship, to prove that a dodge was needed at all.
 */
#include "playtest/Autopilot.h"

#include "core/prefs/PrefKey.h"
#include "player/ship/Ship.h"
#include "support/TracedRun.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

namespace lf::playtest {
namespace {

using testing::ElementsAreArray;
using Bullets = std::vector<Autopilot::Bullet>;

constexpr Vec2 kHome{0, -3.2f};
// The ship's box and a small bullet's, half of each.
constexpr float kHitDistance = 0.15f;

// The spread runs from the first bullet to the last, both included: 7 bullets over 30 degrees turn
// by -15, -10 and so on up to 15. A full ring of 36 therefore takes 350 degrees, 10 apart, as 360
// would put the last on top of the first. A single bullet flies straight at the target, which also
// avoids dividing by zero.
Bullets Fan(Vec2 from, Vec2 toward, int count, float spreadDegrees, float speed)
{
    Bullets bullets;
    const Vec2 aim = toward - from;
    const float middle = std::atan2(aim.y, aim.x);
    for (int bullet = 0; bullet < count; ++bullet) {
        const float turn =
            count == 1 ? 0
                       : spreadDegrees * (static_cast<float>(bullet) / static_cast<float>(count - 1) - 0.5f);
        const float angle = middle + turn * std::numbers::pi_v<float> / 180;
        bullets.push_back({from, {std::cos(angle) * speed, std::sin(angle) * speed}});
    }
    return bullets;
}

// Flies the ship as the autopilot steers it among bullets that fly straight, and tells how near the
// nearest came. With `steers` false the ship stays where it is.
float NearestMiss(Vec2 ship, Bullets bullets, bool steers = true)
{
    float nearest = INFINITY;
    for (int frame = 0; frame < 240; ++frame) {
        if (steers) {
            // The move is chosen afresh each frame from the bullets as they stand now. They are a
            // copy, so the caller can fly the same volley again.
            const Autopilot::Move move = Autopilot::BestMove(ship, kHome, bullets);
            const bool isDiagonal = move.direction.x != 0 && move.direction.y != 0;
            // Speeds are units per second at 60 frames: 0.1 a frame at full speed, about 0.042
            // when slow. A diagonal moves 0.1 / 1.5, or 0.067, along each axis.
            const float step = (move.isSlow ? 2.5f : 6.0f) / 60 / (isDiagonal ? 1.5f : 1);
            ship += move.direction * step;
        }
        for (Autopilot::Bullet& bullet : bullets) {
            // Bullet velocities are per frame, unlike the ship's speeds. The distance is measured
            // only at the end of a frame, so what happens between two positions goes unseen.
            bullet.place += bullet.velocity;
            nearest = std::min(nearest, Length(bullet.place - ship));
        }
    }
    return nearest;
}

TEST(AutopilotTest, DodgesWhatWouldHitAShipThatStoodStill)
{
    Bullets curtain;
    for (int column = 0; column < 25; ++column) {
        const float x = -4.8f + 0.4f * static_cast<float>(column);
        // The columns at 1.6, 2.0 and 2.4 are left out, which opens a gap from 1.2 to 2.8. The
        // column at 0 still falls on the ship's place.
        if (x < 1.5f || x > 2.5f)
            curtain.push_back({{x, 2}, {0, -0.06f}});
    }
    // The fast bullet starts at 2.8 for a reason: 15 steps of 0.4 land exactly on -3.2. From 3 it
    // would pass at -3.0 and -3.4, both 0.2 away, and count as a miss even for a still ship.
    const struct {
        const char* name;
        Bullets bullets;
    } cases[] = {
        {"one aimed bullet", Fan({0, 3}, kHome, 1, 0, 0.1f)},
        {"a fast one", Fan({0, 2.8f}, kHome, 1, 0, 0.4f)},
        {"an aimed fan", Fan({0, 3}, kHome, 7, 30, 0.08f)},
        {"a shot from the side", Fan({-5, -3.2f}, kHome, 1, 0, 0.1f)},
        {"a ring from close by", Fan({0, -1.5f}, kHome, 36, 350, 0.05f)},
        {"a curtain with a gap", curtain},
    };
    for (const auto& [name, bullets] : cases) {
        EXPECT_LT(NearestMiss(kHome, bullets, false), kHitDistance) << name << " would not hit a still ship";
        EXPECT_GT(NearestMiss(kHome, bullets), kHitDistance) << name;
    }
}

TEST(AutopilotTest, KnowsWhenItIsCornered)
{
    const Vec2 corner{-4.87f, -5.22f};
    // Fan at speed 1 gives unit vectors around the corner. Adding them to the place makes a ring
    // of radius 1, and the reversed tenth brings all 36 bullets to the corner after 10 frames.
    Bullets closingIn;
    for (const Autopilot::Bullet& bullet : Fan(corner, {0, 0}, 36, 350, 1))
        closingIn.push_back({bullet.place + bullet.velocity, -bullet.velocity * 0.1f});
    EXPECT_GT(Autopilot::BestMove(corner, kHome, closingIn).danger, Autopilot::kCornered);
    EXPECT_LT(Autopilot::BestMove(kHome, kHome, Fan({0, 3}, kHome, 1, 0, 0.1f)).danger, Autopilot::kCornered);
}

TEST(AutopilotTest, WithNothingToFearItHeadsForTheGoal)
{
    const Autopilot::Move move = Autopilot::BestMove({-3, 0}, {2, kHome.y}, {});
    // The goal lies right and below, and y grows upwards, hence (1, -1). The components are steps
    // of -1, 0 or 1 here, not a normalised vector.
    EXPECT_EQ(move.direction, Vec2(1, -1));
    EXPECT_FALSE(move.isSlow);
    EXPECT_EQ(Autopilot::BestMove(kHome, kHome, {}).direction, Vec2(0, 0));
}

TEST(AutopilotTest, ChoosesModeDifficultyAndHeroOnTheTitle)
{
    const struct {
        int mode, difficulty, hero;
        std::vector<std::string> scenes;
        int lives;
    } cases[] = {
        {0, 0, 1, {"title", "tutorial", "gameScene"}, 4},
        {1, 1, 0, {"title", "bossRush"}, 4},
        {3, -1, 1, {"title", "tutorial", "gameScene"}, 4},
        {4, 2, 0, {"title", "gameScene"}, 1},
    };
    for (const auto& run : cases) {
        // The run stops at the last scene of the row, so the list of scenes must match exactly;
        // 4000 frames is only the limit if it never gets there.
        Options options{.frames = 4000, .until = run.scenes.back(), .autopilot = true};
        options.ints = {{PrefKey::GAMEMODE, run.mode},
                        {PrefKey::DIFFICULT, run.difficulty},
                        {PrefKey::HEROINDEX, run.hero}};
        const Report report = playtest::Run(options);
        EXPECT_THAT(report.errors, testing::IsEmpty()) << "mode " << run.mode;
        EXPECT_THAT(report.scenes, ElementsAreArray(run.scenes)) << "mode " << run.mode;
        EXPECT_EQ(report.IntSetting(PrefKey::GAMEMODE), run.mode);
        EXPECT_EQ(report.IntSetting(PrefKey::DIFFICULT), run.difficulty) << "mode " << run.mode;
        EXPECT_EQ(report.IntSetting(PrefKey::HEROINDEX), run.hero) << "mode " << run.mode;
        EXPECT_EQ(report.IntSetting(PrefKey::LIFECOUNT), run.lives) << "mode " << run.mode;
    }
}

TEST(AutopilotTest, TakesALifeAsRewardWhileOneFitsAndBombsAreLeft)
{
    const struct {
        int lives, bombs;
        int livesAfter, bombsAfter;
    } cases[] = {
        {3, 4, 4, 4},
        {5, 2, 6, 2},
        {6, 2, 6, 4},
        {4, 1, 4, 4},
    };
    for (const auto& run : cases) {
        Options options{.scene = "result", .frames = 3000, .until = "gameScene", .autopilot = true};
        options.ints = {
            {PrefKey::GAMEMODE, 0}, {PrefKey::LIFECOUNT, run.lives}, {PrefKey::BOMBCOUNT, run.bombs}};
        const Report report = playtest::Run(options);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        EXPECT_EQ(report.IntSetting(PrefKey::LIFECOUNT), run.livesAfter)
            << run.lives << " lives, " << run.bombs;
        EXPECT_EQ(report.IntSetting(PrefKey::BOMBCOUNT), run.bombsAfter)
            << run.lives << " lives, " << run.bombs;
    }
}

TEST(AutopilotTest, ScoresAndCollectsSoulsInTheFirstStage)
{
    const TracedRun run = RunTraced({.scene = "gameScene", .frames = 4500, .autopilot = true});
    EXPECT_THAT(run.report.errors, testing::IsEmpty());
    // The last frame is read below, which is undefined on an empty trace, so the test must stop
    // here.
    ASSERT_FALSE(run.frames.empty());
    // Gathers the modes the hero was in over the whole run, since a collection may be long over by
    // the last frame.
    std::set<int> modes;
    for (const nlohmann::json& frame : run.frames)
        modes.insert(frame.at("hero").at("mode").get<int>());
    const nlohmann::json& last = run.frames.back();
    EXPECT_TRUE(modes.contains(Ship::MODE_STATE_SOUL_COLLECT)) << "a full gauge was never used";
    EXPECT_GT(last.at("score"), 0);
    EXPECT_EQ(last.at("lives"), 4);
}

} // namespace
} // namespace lf::playtest
