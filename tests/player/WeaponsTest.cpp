/*
 * Measures what the weapons of both heroes put into flight and what damage that does to dummies.
 * Most tests stop auto-fire and let the air clear first, then fire by key or by a direct call, so
 * that the bullets found and the damage done belong to the weapon under test. Plain bullets are
 * read from the rings of the shared `bullets`, whose getters move the ring on, while other shots
 * are found as objects in the scene. Long waits between volleys are there to empty the rings
 * again.
 */
#include "player/girl/Funnel.h"
#include "player/girl/GirlShoot.h"
#include "player/girl/GirlSubBullet.h"
#include "player/shots/HeroBullet.h"
#include "player/shots/HeroLaser.h"
#include "player/shots/HeroLaserBullet.h"
#include "player/shots/HomingShot.h"
#include "player/shots/ZivuvirBomb.h"
#include "support/ShipTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace lf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Ne;
using testing::Pair;

class WeaponsTest : public ShipTest {
protected:
    // With auto-fire off, and its last bullets gone.
    void HoldFire(int heroIndex = EnvValue::HERO_INDEX_ZIVUVIR)
    {
        Fly({{PrefKey::HEROINDEX, heroIndex}});
        control->pauseShooting(true);
        RunFrames(80);
    }

    // Of the plain bullets of a ring in flight, oldest first. One full turn leaves the ring as it was.
    std::vector<int> FlyingDirections(HeroBullet* (BulletManager::*ring)() = &BulletManager::GetHeroBullet)
    {
        std::vector<int> directions;
        for (int i = 0; i < 100; ++i) {
            // The getter is a member pointer, so one loop serves each kind of ring. It hands out
            // the slots in turn, beginning with the one used longest ago, which gives the order of
            // age. A loop count other than the ring's size would leave it turned and change which
            // slot is fired next.
            if (const HeroBullet* bullet = (*bullets.*ring)(); bullet->active)
                directions.push_back(bullet->Direction());
        }
        return directions;
    }

    static std::size_t FeathersShown() { return FindAllOfType<GirlSubBullet>().size(); }

    // Over the next `frames` frames, each frame in which objects of that kind came into play: the frames
    // since the one before (0 for the first), and how many came.
    template <class Shot>
    std::vector<std::pair<int, std::size_t>> Volleys(int frames)
    {
        std::vector<std::pair<int, std::size_t>> volleys;
        std::vector<Shot*> before = FindAllOfType<Shot>();
        for (int frame = 0, last = 0; frame < frames; ++frame) {
            RunFrames();
            const std::vector<Shot*> now = FindAllOfType<Shot>();
            const auto isNew = [&](Shot* shot) { return std::ranges::find(before, shot) == before.end(); };
            // A shot is new if it was missing in the frame before, so a pooled object counts again
            // once it has been away for a frame. Shots already in play at the start don't count.
            // Eight shots coming in frames 2, 32 and 62 give (0, 8), (30, 8), (30, 8).
            if (const std::size_t count = std::ranges::count_if(now, isNew); count > 0) {
                volleys.emplace_back(volleys.empty() ? 0 : frame - last, count);
                last = frame;
            }
            before = now;
        }
        return volleys;
    }

    // Into the soul collection, firing all the while.
    void CollectSouls()
    {
        Fly();
        Graze(hero, 400);
        Strike(Key::C);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(hero->GetModeState(), Ship::MODE_STATE_SOUL_COLLECT);
    }
};

TEST_F(WeaponsTest, TheFanLeavesEveryThirdFrameAndNarrowsOneVolleyAfterSlowing)
{
    HoldFire();
    control->pauseShooting(false);
    RunUntil([&] { return !FlyingDirections().empty(); }, 3);
    RunFrames(2);
    EXPECT_THAT(FlyingDirections(), ElementsAre(90, 85, 95, 80, 70, 100, 110));

    Press(Key::X);
    // Volleys follow every 3 frames, so two more join the first, 3 * 7 = 21 bullets. The one at
    // indices 7 to 13 still ends in the wide angle 110, and the narrow fan starts at index 14.
    RunFrames(4);
    const std::vector<int> all = FlyingDirections();
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(all[13], 110);
    EXPECT_THAT(std::vector(all.begin() + 14, all.end()), ElementsAre(90, 90, 90, 92, 92, 88, 88));

    control->pauseShooting(true);
    RunFrames(60);
    EXPECT_THAT(FlyingDirections(), IsEmpty());
}

TEST_F(WeaponsTest, LettingGoOfSlowModeFiresTheNextVolleyAtOnce)
{
    HoldFire();
    Press(Key::X);
    RunFrames();
    control->pauseShooting(false);
    RunUntil([&] { return !FlyingDirections().empty(); }, 3);
    // Read in the frame after this volley, the release starts the count again.
    Release(Key::X);
    std::vector<std::size_t> flying;
    for (int i = 0; i < 6; ++i) {
        RunFrames();
        flying.push_back(FlyingDirections().size());
    }
    // The second volley comes in the second frame and the third 3 frames after it. Without the
    // release the second would have come in the third frame, giving 7, 7, 14, 14, 14, 21.
    EXPECT_THAT(flying, ElementsAre(7, 14, 14, 14, 21, 21));
}

TEST_F(WeaponsTest, ASoulModeAddsARingOfEightHomingShotsToEveryTenthVolley)
{
    CollectSouls();
    // Ten volleys of 3 frames each make the gap of 30.
    EXPECT_THAT(Volleys<HomingShot>(95), ElementsAre(Pair(0, 8), Pair(30, 8), Pair(30, 8)));
    control->pauseShooting(true);
    EXPECT_THAT(Volleys<HomingShot>(60), IsEmpty());
}

TEST_F(WeaponsTest, TheStrongerShotsAddFourLaserBulletsToEveryVolley)
{
    CollectSouls();
    Strike(Key::C);
    ASSERT_EQ(hero->GetModeState(), Ship::MODE_STATE_SECOND_COLLECT);
    EXPECT_THAT(Volleys<HeroLaserBullet>(85), IsEmpty()) << "during the lead-in";
    // Together with the 85 frames before, this passes the end of the lead-in at about 90.
    RunFrames(10);
    EXPECT_THAT(Volleys<HeroLaserBullet>(12), ElementsAre(Pair(0, 4), Pair(3, 4), Pair(3, 4), Pair(3, 4)));

    control->pauseShooting(true);
    EXPECT_THAT(Volleys<HeroLaserBullet>(6), IsEmpty());
    EXPECT_FALSE(hero->FindChild<HeroLaser>("ZivuvirLShootLeft1")->IsLaserActive());
}

TEST_F(WeaponsTest, LanternsComeToRestHoweverTheSlowKeyIsRattled)
{
    Fly();
    const Transform& lantern = hero->FindChild("HeroOptionLeft")->transform;
    const Vec2 home = lantern.LocalPosition();
    // Letting go after 1 to 7 frames catches the lantern at different points of its way out. An
    // error left by one return would add up over the passes, because `home` is read once.
    for (int held = 1; held <= 7; ++held) {
        Press(Key::X);
        RunFrames(held);
        Release(Key::X);
        RunFrames(12);
        EXPECT_NEAR(Length(Vec2(lantern.LocalPosition()) - home), 0, 1e-4f) << held;
    }
    Press(Key::X);
    RunFrames(7);
    EXPECT_NEAR(Length(Vec2(lantern.LocalPosition()) - home - Vec2(0.5f)), 0, 1e-4f);
}

TEST_F(WeaponsTest, ABulletEndsOnItsFirstEnemyButALaserHurtsEachOnce)
{
    HoldFire();
    const EnemyBase& near = AddDummy({0, 0});
    const EnemyBase& far = AddDummy({0, 4});
    HeroShot{.from = {0, -3, 0}, .speed = 0.3f, .isSoulShot = true}.Fire(*bullets, ShotOwner::Player1);
    RunFrames(60);
    EXPECT_NEAR(DamageTo(near), 4.3f, 0.02f);
    EXPECT_EQ(DamageTo(far), 0);

    HeroLaserBullet& laser = *bullets->GetLaserBullet();
    // Both flights use the same object, so its memory of enemies already hurt must be cleared in
    // between: 6.2 after the first, 12.4 after the second. At 0.3 a frame, 60 frames carry it past
    // both dummies.
    for (int flight = 1; flight <= 2; ++flight) {
        laser.gameObject.SetActive(true);
        laser.SetBulletInfo(90, 0.3f, {0, -3, 0});
        RunFrames(60);
        EXPECT_NEAR(DamageTo(far), 6.2f * static_cast<float>(flight), 0.02f);
        EXPECT_FALSE(laser.gameObject.IsActive());
    }
}

TEST_F(WeaponsTest, AHomingShotThatFacesItsEnemyStrikesItHarmlessly)
{
    HoldFire();
    const EnemyBase& dummy = AddDummy({0, 4});
    int strikes = 0;
    // Launched five degrees off, a shot finds its enemy at once if it happens to turn the right way.
    for (int i = 0; i < 10; ++i) {
        HomingShot& shot = *bullets->GetHomingShot();
        shot.StartLockOnLaser({0, -3, 0}, 85);
        bool hasStruck = false;
        RunUntil(
            [&] {
                // The contact is remembered as it happens, because the condition that ends the
                // wait is the shot's disappearance and its position says nothing by then.
                hasStruck |= Length(shot.transform.Position() - dummy.transform.Position()) < 0.3f;
                return !shot.gameObject.IsActive();
            },
            200);
        strikes += hasStruck;
    }
    EXPECT_GT(strikes, 0);
    EXPECT_LT(strikes, 10);
    EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_F(WeaponsTest, EachColumnHurtsOnceEvenThroughAPause)
{
    HoldFire();
    const EnemyBase& dummy = AddDummy({-2.64f, 5}, {3, 1});
    const Ref<ZivuvirBomb> bomb = Find<ZivuvirBomb>("ZivuvirBomb");
    hero->StartBomb();
    // A bomb asked for while one is running is refused and costs nothing. The running one goes on
    // through the pause. The wide dummy is reached by three columns at 400 each, which makes 1200.
    hero->StartBomb();
    EXPECT_EQ(hud->GetBombCount(), 3);
    control->CoopPause();
    EXPECT_EQ(RunUntil([&] { return DamageTo(dummy) > 0; }), 34);
    EXPECT_EQ(RunUntil([&] { return !bomb->IsShootBomb(); }), 76 - 34);
    RunFrames(100);
    EXPECT_EQ(DamageTo(dummy), 1200);
}

TEST_F(WeaponsTest, AColumnRelitByAQuickSecondBombHurtsAgain)
{
    HoldFire();
    const EnemyBase& dummy = AddDummy({-4.6f, 5});
    hero->StartBomb();
    // The first bomb is over after 76 frames, so this is the earliest point for the next. The same
    // column hurts twice, 2 * 400 = 800.
    RunFrames(76);
    hero->StartBomb();
    RunFrames(200);
    EXPECT_EQ(DamageTo(dummy), 800);
}

TEST_F(WeaponsTest, TheGirlsCranesFireOnlyAtAnEnemyAndLeaveHerSideInSlowFire)
{
    HoldFire(EnvValue::HERO_INDEX_GIRL);
    const Ref<GirlShoot> weapons = hero->GetComponent<GirlShoot>();
    weapons->ShootNormal();
    EXPECT_THAT(FlyingDirections(), ElementsAre(90, 90, 90));

    const EnemyBase& dummy = AddDummy({-3, 4});
    // The three bullets fired without an enemy leave the field first. The two extra directions
    // afterwards, 106 and 117, differ because the cranes aim from different places.
    RunFrames(80);
    weapons->ShootSlow();
    EXPECT_THAT(FlyingDirections(), ElementsAre(106, 117, 90, 90, 90));

    const Transform& crane = FindOfType<Funnel>()->transform;
    RunFrames(26);
    EXPECT_LT(Length(crane.Position() - dummy.transform.Position()), 4);
    weapons->ShootNormal();
    RunFrames();
    EXPECT_NEAR(crane.Position().x, hero->GetPosition().x - 0.7f, 1e-4f);
}

TEST_F(WeaponsTest, InTheSecondCollectionTheGirlsVolleyIsSevenSoulShots)
{
    HoldFire(EnvValue::HERO_INDEX_GIRL);
    AddDummy({-3, 4});
    const Ref<GirlShoot> weapons = hero->GetComponent<GirlShoot>();
    weapons->SetHeroMode(GirlShoot::MODE_STATE_SOUL_COLLECT);
    weapons->SetHeroMode(GirlShoot::MODE_STATE_SECOND_COLLECT);
    RunFrames(2);
    weapons->ShootNormal();
    // The cranes at her side, the stream's centre, both soul cranes, then the stream's sides.
    EXPECT_THAT(FlyingDirections(&BulletManager::GetSoulColBullet),
                ElementsAre(Ne(90), Ne(90), 90, Ne(90), Ne(90), 90, 90));
    // The whole volley moves to the soul ring. Back in normal mode it is five plain bullets: two
    // from the cranes and three from the stream.
    EXPECT_THAT(FlyingDirections(), IsEmpty());

    weapons->SetHeroMode(GirlShoot::MODE_STATE_NORMAL);
    RunFrames(80);
    weapons->ShootNormal();
    EXPECT_EQ(FlyingDirections().size(), 5u);
    EXPECT_THAT(FlyingDirections(&BulletManager::GetSoulColBullet), IsEmpty());
}

TEST_F(WeaponsTest, FullWingsWaitForTheShortOnesAndAllFeathersComeHome)
{
    HoldFire(EnvValue::HERO_INDEX_GIRL);
    hero->transform.SetXY({0, 3});
    const EnemyBase& below = AddDummy({0, -3});
    const Ref<GirlShoot> weapons = hero->GetComponent<GirlShoot>();
    weapons->StartSubShoot(GirlShoot::kShortWings);
    // The full wings are queued behind the short ones: 70 feathers show after 91 frames, 100 after
    // 193. The dummy is below the ship and is hurt only after the first check, by more than 70 *
    // 5.5 = 385.
    weapons->StartSubShoot(GirlShoot::kFullWings);
    RunFrames(91);
    EXPECT_EQ(FeathersShown(), 70u);
    EXPECT_EQ(DamageTo(below), 0);
    RunFrames(102);
    EXPECT_EQ(FeathersShown(), 100u);
    EXPECT_GT(DamageTo(below), 70 * 5.5f);
    RunFrames(80);
    EXPECT_EQ(FeathersShown(), 0u);

    // These are the short wings' feathers again, among them those that were released unseen.
    const float damage = DamageTo(below);
    weapons->StartSubShoot(GirlShoot::kFullWings);
    RunFrames(101);
    EXPECT_EQ(FeathersShown(), 100u);
    // Reused feathers must start without a target or a release left from their last flight;
    // otherwise the damage would have grown by now.
    EXPECT_EQ(DamageTo(below), damage);
}

TEST_F(WeaponsTest, ShortWingsAskedForDuringFullOnesAreDropped)
{
    HoldFire(EnvValue::HERO_INDEX_GIRL);
    const Ref<GirlShoot> weapons = hero->GetComponent<GirlShoot>();
    weapons->StartSubShoot(GirlShoot::kFullWings);
    weapons->StartSubShoot(GirlShoot::kShortWings);
    RunFrames(101);
    EXPECT_EQ(FeathersShown(), 100u);
    // Short wings that had been queued would show 70 feathers here instead of none.
    RunFrames(100);
    EXPECT_EQ(FeathersShown(), 0u);
}

TEST_F(WeaponsTest, FeathersShownDuringAPauseWaitForItsEnd)
{
    HoldFire(EnvValue::HERO_INDEX_GIRL);
    const EnemyBase& dummy = AddDummy({0, 4});
    hero->GetComponent<GirlShoot>()->StartSubShoot(GirlShoot::kShortWings);
    control->CoopPause();
    RunFrames(200);
    EXPECT_EQ(FeathersShown(), 70u);
    EXPECT_EQ(DamageTo(dummy), 0);
    control->ProcessOkButton(HeroControl::kResume);
    // Resuming switches auto-fire back on, so it is stopped again at once; the damage that follows
    // is then the feathers' own.
    control->pauseShooting(true);
    RunFrames(40);
    EXPECT_GT(DamageTo(dummy), 0);
}

} // namespace
} // namespace lf
