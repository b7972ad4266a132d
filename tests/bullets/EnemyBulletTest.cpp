#include "bullets/BulletManager.h"
#include "bullets/DrawBullets.h"
#include "bullets/Target2D.h"
#include "bullets/legacy/StaticObjectManager.h"
#include "core/Pausable.h"
#include "core/Util.h"
#include "player/Hero.h"
#include "scoring/ScoreSoulManager.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace lf {
namespace {

using testing::ElementsAre;

// One enemy bullet in an empty field, far from the ship, stepped by the scene itself.
class EnemyBulletTest : public PlayTest {
protected:
    void LoadStage(int stage)
    {
        LoadEmptyField({{PrefKey::STAGENUM, stage}});
        bullets = Find<BulletManager>("GameManager").Get();
    }

    // Where the bullet is after each of `frames` frames; `also` runs after each.
    std::vector<Vec2> Flight(const HostileBullet& bullet, int frames, const std::function<void()>& also = {})
    {
        std::vector<Vec2> places;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            places.emplace_back(bullet.Position());
            if (also)
                also();
        }
        return places;
    }

    // The same, worked out from the start by adding each frame's step, as the bullet does.
    static std::vector<Vec2> Expected(Vec2 from, const std::function<Vec2(int frame)>& stepIn, int frames)
    {
        std::vector<Vec2> places;
        for (int frame = 1; frame <= frames; ++frame)
            places.push_back(from += stepIn(frame));
        return places;
    }

    // The frames, counted from 1, whose move differs from the one before by more than rounding.
    static std::vector<int> Turns(Vec2 from, const std::vector<Vec2>& places)
    {
        std::vector<int> frames;
        Vec2 lastMove = places.front() - from;
        for (std::size_t i = 1; i < places.size(); ++i) {
            const Vec2 move = places[i] - places[i - 1];
            if (Length(move - lastMove) > 4e-6f)
                frames.push_back(static_cast<int>(i) + 1);
            lastMove = move;
        }
        return frames;
    }

    static Vec2 Step(int dir, float speed)
    {
        return {Util::GetCosValue(dir) * speed, Util::GetSinValue(dir) * speed};
    }

    BulletManager* bullets = nullptr;
};

TEST_F(EnemyBulletTest, APatternBulletBlinksStillBetweenSegmentsAndIsParkedAfterLeaving)
{
    LoadStage(1);
    SEBullet& bullet = bullets->GetSEBullet();
    bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_RED, 0, 20, 10, 1, 0, 0);
    bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_RED, 90, 20, 0, 1, 0, 0);
    bullet.ShootBullet({-3, 3, 0});
    EXPECT_EQ(Flight(bullet, 14), Expected(
                                      {-3, 3},
                                      [](int frame) {
                                          return frame <= 10   ? Vec2(Util::GetNextPos(0, 20))
                                                 : frame == 11 ? Vec2()
                                                               : Vec2(Util::GetNextPos(90, 20));
                                      },
                                      14));

    // Taken over in flight, it drops its old segments.
    bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_RED, 0, 20, 0, 1, 0, 0);
    EXPECT_FALSE(bullet.active);
    EXPECT_EQ(bullet.Segments().size(), 1u);
    EXPECT_EQ(bullet.Position().x, 100);

    // Out of the field, it still flies its last frame, then is parked.
    bullet.ShootBullet({5, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(bullet.active);
    EXPECT_GT(bullet.Position().x, EnvValue::BULLET_END_POS_RIGHT);
    RunFrames(1);
    EXPECT_FALSE(bullet.active);
    EXPECT_EQ(bullet.Position().x, 100);
}

// Each getter moves its own ring's position and no other; an empty ring's stays put. Stage 2 flies
// pattern bullets, so the first stage's ring is empty, like the special one.
TEST_F(EnemyBulletTest, EachGetterMovesOnlyItsOwnRingsPosition)
{
    EnvValue::IS_COOP_MODE = true;
    LoadEmptyField({{PrefKey::STAGENUM, 1}, {PrefKey::GAMEMODE, EnvValue::GAME_MODE_LOCALCOOP}});
    bullets = Find<BulletManager>("GameManager").Get();
    struct Ring {
        std::function<void()> take;
        int (BulletManager::*position)() const;
        bool isFilled;
    };
    const std::array<Ring, 11> rings{{
        {[&] { bullets->GetBullet(); }, &BulletManager::bulletIndex, false},
        {[&] { bullets->GetSpecialBullet(); }, &BulletManager::specialBulletIndex, false},
        {[&] { bullets->GetSEBullet(); }, &BulletManager::seBulletIndex, true},
        {[&] { bullets->GetHeroBullet(); }, &BulletManager::heroBulletIndex, true},
        {[&] { bullets->GetSoulColBullet(); }, &BulletManager::soulColBulletIndex, true},
        {[&] { bullets->GetCoopHeroBullet(); }, &BulletManager::coopHeroBulletIndex, true},
        {[&] { bullets->GetCoopSoulColBullet(); }, &BulletManager::coopSoulColBulletIndex, true},
        {[&] { bullets->GetLaserBullet(); }, &BulletManager::laserBulletIndex, true},
        {[&] { bullets->GetHomingShot(); }, &BulletManager::homingBulletIndex, true},
        {[&] { bullets->GetGirlSubBullet(); }, &BulletManager::girSubBulletIndex, true},
        {[&] { bullets->GetDamageEff(); }, &BulletManager::damageEffIndex, true},
    }};
    for (std::size_t taken = 0; taken < rings.size(); ++taken) {
        std::vector<int> before;
        for (const Ring& ring : rings)
            before.push_back((*bullets.*ring.position)());
        rings[taken].take();
        for (std::size_t other = 0; other < rings.size(); ++other) {
            const bool hasMoved = (*bullets.*rings[other].position)() != before[other];
            EXPECT_EQ(hasMoved, other == taken && rings[other].isFilled)
                << "took " << taken << ", read " << other;
        }
    }
}

// The running direction and speed are cut to whole numbers: half a degree a frame turns by one every
// second frame, and a speed that runs out stops the bullet where it is.
TEST_F(EnemyBulletTest, APatternBulletTurnsAndSlowsInWholeSteps)
{
    LoadStage(1);
    SEBullet& turning = bullets->GetSEBullet();
    turning.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_GREEN, 10, 20, 0, 1, 0, 0.5f);
    turning.ShootBullet({-3, 3, 0});
    SEBullet& slowing = bullets->GetSEBullet();
    slowing.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_GREEN, 0, 5, 0, 1, -1, 0);
    slowing.ShootBullet({-3, 0, 0});
    std::vector<Vec2> slowingPlaces;
    EXPECT_EQ(Flight(turning, 8, [&] { slowingPlaces.emplace_back(slowing.Position()); }),
              Expected(
                  {-3, 3}, [](int frame) { return Vec2(Util::GetNextPos(10 + frame / 2, 20)); }, 8));
    // Speeds 4, 3, 2, 1 (which moves like 2), then 0 and below.
    constexpr std::array kSpeeds{4, 3, 2, 2, 0, 0, 0, 0};
    EXPECT_EQ(slowingPlaces,
              Expected(
                  {-3, 0}, [&](int frame) { return Vec2(Util::GetNextPos(0, kSpeeds[frame - 1])); }, 8));
    EXPECT_TRUE(slowing.active);
}

// A pointed picture points along the flight, whichever way round its direction was given: −180 is drawn
// as 180 is, not upright as a rotation of exactly 0 would be.
TEST_F(EnemyBulletTest, AnArrowPointsAlongItsFlightWhateverTheTurnsInItsDirection)
{
    LoadStage(1);
    const Ref<DrawBullets> arrows = Find<DrawBullets>("DrawBullets" + std::to_string(BULLET_PIC_TYPE_ARROW));
    const auto drawnAt = [&](int dir) {
        SEBullet& bullet = bullets->GetSEBullet();
        bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_ARROW, dir, 0, 0, 1, 0, 0);
        bullet.ShootBullet({-3, 3, 0});
        RunFrames(1);
        std::vector<Vec3> corners;
        for (const Vertex& vertex : arrows->ShownVertices())
            corners.push_back(vertex.position);
        bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_ARROW, 0, 0, 0, 1, 0, 0);
        return corners;
    };
    const std::vector<Vec3> alongLeft = drawnAt(180);
    ASSERT_EQ(alongLeft.size(), 4u);
    EXPECT_EQ(drawnAt(-180), alongLeft);
    EXPECT_EQ(drawnAt(540), alongLeft);
    EXPECT_NE(drawnAt(90), alongLeft);
}

// Whoever carries a bullet over from another scene steps it: it grazes the ship where the ship is now,
// not where it was at the first graze.
TEST_F(EnemyBulletTest, ACarriedPatternBulletGrazesTheShipWhereItIsNow)
{
    LoadStage(1);
    const Ref<Hero> hero = Find<Hero>("Hero");
    hero->GetComponent<Target2D>()->EnableCollision(false);
    SEBullet& bullet = NewObject("carrier").AddComponent<SEBulletCarrier>().Bullet();
    bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_RED, 0, 0, 0, 1, 0, 0);
    bullet.ShootBullet({-3, 3, 0});
    const auto stepFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            bullet.Update();
        }
    };
    hero->transform.SetXY({3, -3});
    stepFor(10);
    EXPECT_EQ(hero->SoulGauge(), 0);
    hero->transform.SetXY({-3, 3.2f});
    stepFor(20);
    EXPECT_EQ(Vec2(hero->transform.Position()), Vec2(-3, 3.2f));
    EXPECT_GT(hero->SoulGauge(), 0);
}

TEST_F(EnemyBulletTest, WhilePausedABulletNeitherMovesNorShows)
{
    LoadStage(1);
    const Ref<DrawBullets> arrows = Find<DrawBullets>("DrawBullets" + std::to_string(BULLET_PIC_TYPE_ARROW));
    SEBullet& bullet = bullets->GetSEBullet();
    bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_ARROW, 0, 20, 0, 1, 0, 0);
    bullet.ShootBullet({-3, 3, 0});
    RunFrames(1);
    EXPECT_EQ(arrows->ShownVertices().size(), 4u);
    Broadcast(Message::OnPauseGame);
    const Vec3 pausedAt = bullet.Position();
    RunFrames(10);
    EXPECT_EQ(bullet.Position(), pausedAt);
    EXPECT_TRUE(arrows->ShownVertices().empty());
    Broadcast(Message::OnResumeGame);
    RunFrames(1);
    EXPECT_EQ(Vec2(bullet.Position()), Vec2(pausedAt) + Vec2(Util::GetNextPos(0, 20)));
    EXPECT_EQ(arrows->ShownVertices().size(), 4u);
}

TEST_F(EnemyBulletTest, AFirstStageBulletFliesItsStagesForTheirFrames)
{
    LoadStage(0);
    BulletBase& twoStages = bullets->GetBullet();
    twoStages.SetBulletInfo2(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, 0, 0.01f, 60, BULLET_TYPE_DIR,
                             BULLET_BASE_PIC_PLAIN, 90, 0.01f);
    twoStages.StartShoot({-3, 0, 0});
    BulletBase& threeStages = bullets->GetBullet();
    threeStages.SetBulletInfo3(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, 0, 0.01f, 60, BULLET_TYPE_DIR,
                               BULLET_BASE_PIC_PLAIN, 90, 0.01f, 40, BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN,
                               180, 0.01f);
    threeStages.StartShoot({-2, 0, 0});
    EXPECT_EQ(threeStages.transType(), 2);
    EXPECT_EQ(threeStages.bulletInfo2().transTime, 40);
    EXPECT_EQ(threeStages.bulletInfo3().dir, 180);
    std::vector<Vec2> threeStagePlaces;
    int handOver = 0;
    int handOver2 = 0;
    const auto watchThree = [&] {
        threeStagePlaces.emplace_back(threeStages.Position());
        const int frame = static_cast<int>(threeStagePlaces.size());
        if (threeStages.isTrans() && handOver == 0)
            handOver = frame;
        if (threeStages.isTrans2() && handOver2 == 0)
            handOver2 = frame;
    };
    EXPECT_EQ(Flight(twoStages, 110, watchThree),
              Expected(
                  {-3, 0}, [&](int frame) { return Step(frame < 60 ? 0 : 90, 0.01f); }, 110));
    EXPECT_EQ(threeStagePlaces, Expected(
                                    {-2, 0},
                                    [&](int frame) {
                                        return Step(frame <= 60 ? 0 : frame <= 100 ? 90 : 180, 0.01f);
                                    },
                                    110));
    // Each hand-over comes at the end of the last frame of its stage.
    EXPECT_EQ(handOver, 60);
    EXPECT_EQ(handOver2, 100);

    // It ends in the frame that takes it below −5.5.
    BulletBase& falling = bullets->GetBullet();
    falling.SetBulletInfo(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, 270, 0.1f);
    falling.StartShoot({-3, -4, 0});
    int framesInside = 0;
    for (float y = -4; y >= -5.5f; y += Step(270, 0.1f).y)
        ++framesInside;
    RunFrames(framesInside - 1);
    EXPECT_TRUE(falling.active);
    RunFrames(1);
    EXPECT_FALSE(falling.active);
}

// The heading follows the gathered turn in whole degrees, summed in 32-bit floats; a three-stage bullet
// stops turning after its first lap.
TEST_F(EnemyBulletTest, AFirstStageBulletTurnsInWholeDegreesAndOnlyOnce)
{
    LoadStage(0);
    BulletBase& slow = bullets->GetBullet();
    slow.SetBulletInfo(BULLET_TYPE_CIRCLE, BULLET_BASE_PIC_PLAIN, 0, 0.01f);
    slow.SetAddDir(0.1f, 0, 0);
    slow.StartShoot({-3, 3, 0});
    BulletBase& lap = bullets->GetBullet();
    lap.SetBulletInfo3(BULLET_TYPE_CIRCLE, BULLET_BASE_PIC_PLAIN, 0, 0.01f, 1000, BULLET_TYPE_DIR,
                       BULLET_BASE_PIC_PLAIN, 0, 0.01f, 1000, BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, 0,
                       0.01f);
    lap.SetAddDir(1, 0, 0);
    lap.StartShoot({-1, 1, 0});
    std::vector<Vec2> lapPlaces;
    const std::vector<int> turns =
        Turns({-3, 3}, Flight(slow, 45, [&] { lapPlaces.emplace_back(lap.Position()); }));
    EXPECT_THAT(turns, ElementsAre(10, 20, 31, 42));

    lapPlaces.clear();
    Flight(lap, 400, [&] { lapPlaces.emplace_back(lap.Position()); });
    const std::vector<int> lapTurns = Turns(lapPlaces.front(), lapPlaces);
    ASSERT_FALSE(lapTurns.empty());
    EXPECT_LT(lapTurns.back(), 360);
    const Vec2 lastMove = lapPlaces.back() - lapPlaces[lapPlaces.size() - 2];
    EXPECT_NEAR(Length(lastMove - Step(359, 0.01f)), 0, 1e-6f);
}

// Each flying bullet leaves one soul and is parked; the clear comes again 20 frames on, for what was
// fired in between. A second clear 10 frames after the first shares its count, so that the one sweep
// left of both comes 10 frames after the second.
TEST_F(EnemyBulletTest, AScreenClearTurnsEachPatternBulletIntoOneSoulNowAndOnceMore)
{
    LoadStage(1);
    const Ref<ScoreSoulManager> souls = Find<ScoreSoulManager>("GameManager");
    const auto fire = [&](float x) -> SEBullet& {
        SEBullet& bullet = bullets->GetSEBullet();
        bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_BLUE, 0, 0, 0, 1, 0, 0);
        bullet.ShootBullet({x, 3, 0});
        return bullet;
    };
    // Cleared in the frame in which the shared count reaches 20, and parked in the next step.
    const auto parkedIn = [&](int frames) {
        std::vector<const SEBullet*> fired;
        std::vector<int> parked;
        std::ptrdiff_t parkedSoFar = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            fired.push_back(&fire(0));
            RunFrames(1);
            const std::ptrdiff_t now =
                std::ranges::count_if(fired, [](auto* bullet) { return !bullet->active; });
            if (std::exchange(parkedSoFar, now) != now)
                parked.push_back(frame);
        }
        return parked;
    };

    // A parked one leaves nothing.
    SEBullet& gone = bullets->GetSEBullet();
    gone.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_BLUE, 0, 20, 0, 1, 0, 0);
    gone.ShootBullet({5, 3, 0});
    RunFrames(2);
    ASSERT_FALSE(gone.active);
    const int coinsAtFirst = souls->FlyingCoinCount();
    bullets->HideBullet(0);
    EXPECT_EQ(souls->FlyingCoinCount(), coinsAtFirst);
    RunFrames(30);

    const std::array flying{&fire(-3), &fire(-2), &fire(-1)};
    const int coinsBefore = souls->FlyingCoinCount();
    bullets->HideBullet(0);
    EXPECT_EQ(souls->FlyingCoinCount(), coinsBefore + 3);
    EXPECT_THAT(parkedIn(30), ElementsAre(21));
    for (const SEBullet* bullet : flying)
        EXPECT_FALSE(bullet->active);

    RunFrames(30);
    bullets->HideBullet(0);
    RunFrames(10);
    bullets->HideBullet(0);
    EXPECT_THAT(parkedIn(30), ElementsAre(11));
    EXPECT_TRUE(bullets->isSpawnSoul);
    bullets->HideBullet(1);
    EXPECT_FALSE(bullets->isSpawnSoul);
}

TEST_F(EnemyBulletTest, AScreenClearTurnsEachFirstStageBulletIntoASoulInItsNextStep)
{
    LoadStage(0);
    const Ref<ScoreSoulManager> souls = Find<ScoreSoulManager>("GameManager");
    std::vector<BulletBase*> flying;
    for (const float x : {-3.0f, -2.0f}) {
        BulletBase& bullet = bullets->GetBullet();
        bullet.SetBulletInfo(BULLET_TYPE_DIR, BULLET_BASE_PIC_PLAIN, 0, 0);
        bullet.StartShoot({x, 3, 0});
        flying.push_back(&bullet);
    }
    const int coinsBefore = souls->FlyingCoinCount();
    bullets->HideBullet(0);
    EXPECT_EQ(souls->FlyingCoinCount(), coinsBefore);
    RunFrames(1);
    EXPECT_EQ(souls->FlyingCoinCount(), coinsBefore + 2);
    for (const BulletBase* bullet : flying)
        EXPECT_FALSE(bullet->active);
}

} // namespace
} // namespace lf
