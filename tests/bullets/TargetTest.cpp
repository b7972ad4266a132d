/*
 * Boxes are registered on the hero's side and then probed with a small enemy shot, and the answer
 * is read as a pointer to the target that was hit. The targets share static tables, filled slot by
 * slot, so the order in which a test adds them decides which one answers where two overlap. A
 * frame usually runs between adding targets and probing, because a new target takes its place in
 * the tables only once it has started. The last tests leave the probe for the array helper under
 * those tables, and for bullets, draw batches and rings that have nothing to work on.
 */
#include "bullets/BulletManager.h"
#include "bullets/DrawBullets.h"
#include "bullets/SEBullet.h"
#include "bullets/Target2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

// Ship-side targets without a ship, so that they can be asked about without anyone being hurt.
class TargetTest : public EngineTest {
protected:
    static Target2D& AddTarget(Vec2 at, Vec2 size = {1, 1}, bool collision = true)
    {
        GameObject& object = NewObject("target", {at, 0});
        object.AddComponent<BoxCollider2D>(size);
        Target2D& target = object.AddComponent<Target2D>(TargetType::Hero);
        target.EnableCollision(collision);
        return target;
    }

    // A shot half a unit across, so that edges meet exactly.
    static Target2D* HitAt(Vec2 at)
    {
        // The shot reaches 0.25 from its centre and a default target 0.5, so along an axis they
        // overlap only while their centres are less than 0.75 apart.
        Missile2D shot(MissileType::EnemyBullet);
        shot.InitCollider(0, 0, 0.5f, 0.5f);
        return Target2D::CheckForCollision(TargetType::Hero, {at, 0}, shot);
    }
};

TEST_F(TargetTest, EdgesThatOnlyTouchMissAndTheFirstOfTwoShieldsTheOther)
{
    Target2D& first = AddTarget({0, 0});
    Target2D& second = AddTarget({0.5f, 0});
    RunFrames(1);

    // This shot spans x 0 to 0.5, inside both boxes (−0.5 to 0.5 and 0 to 1), so slot order alone
    // decides. At 1.2 it spans 0.95 to 1.45, which only the second box reaches.
    EXPECT_EQ(HitAt({0.25f, 0}), &first);
    EXPECT_EQ(HitAt({1.2f, 0}), &second);
    EXPECT_EQ(HitAt({1.25f, 0}), nullptr); // the shot's left edge lies on the box's right one
    EXPECT_EQ(HitAt({0, -0.75f}), nullptr);
    EXPECT_EQ(HitAt({0, 0.74f}), &first);
}

TEST_F(TargetTest, MoreThanAHundredOfASideAreAllHittableAtTheirOwnPlaces)
{
    std::vector<Target2D*> targets;
    // Centres lie 1 apart and boxes are 0.5 wide, so a shot at one centre ends 0.5 short of the
    // neighbouring boxes and can hit only its own target.
    for (int i = 0; i < 110; ++i)
        targets.push_back(
            &AddTarget({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 5}, {0.5f, 0.5f}));
    RunFrames(1);

    for (int i = 0; i < 110; ++i)
        EXPECT_EQ(HitAt({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 5}), targets[i])
            << i;
}

TEST_F(TargetTest, ATargetTurnedOffBeforeItStartsIsNeverHitUntilTurnedOnWhereItIsNow)
{
    Target2D& early = AddTarget({2, 2}, {1, 1}, false);
    RunFrames(1);
    // The origin is probed too, since a slot left with an unset box could answer there.
    EXPECT_EQ(HitAt({0, 0}), nullptr);
    EXPECT_EQ(HitAt({2, 2}), nullptr);

    early.transform.SetXY({-1, 3});
    // No frame runs before the probe, so turning collision on must itself write the box at the
    // target's present place.
    early.EnableCollision(true);
    EXPECT_EQ(HitAt({-1, 3}), &early);
}

TEST_F(TargetTest, DeactivatedOrTurnedOffTargetsAreParkedAndComeBackAsTheyWereLeft)
{
    Target2D& target = AddTarget({0, 0});
    RunFrames(1);

    target.gameObject.SetActive(false);
    // Deactivation has to take effect at once, while coming back is given a frame.
    EXPECT_EQ(HitAt({0, 0}), nullptr);
    target.gameObject.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(HitAt({0, 0}), &target);

    target.EnableCollision(false);
    target.transform.SetXY({3, 0});
    RunFrames(2);
    // Moving a target that is off must not bring its box back, even after two frames of updates.
    EXPECT_EQ(HitAt({3, 0}), nullptr);
    target.EnableCollision(true);
    EXPECT_EQ(HitAt({3, 0}), &target);
}

TEST_F(TargetTest, TheTargetsAfterADestroyedOneMoveDownAndKeepTheirOwnBoxes)
{
    Target2D& a = AddTarget({-2, 0});
    Target2D& b = AddTarget({0, 0});
    Target2D& c = AddTarget({2, 0});
    Target2D& d = AddTarget({0, 0}); // shielded by b
    RunFrames(1);

    Destroy(b.gameObject);
    RunFrames(1);
    EXPECT_EQ(HitAt({-2, 0}), &a);
    EXPECT_EQ(HitAt({2, 0}), &c);
    EXPECT_EQ(HitAt({0, 0}), &d);
    // c has moved from slot 2 to slot 1. If it still wrote to its old slot, its own box would stay
    // at x 2 and d's would be overwritten.
    c.transform.SetXY({4, 4});
    RunFrames(1);
    EXPECT_EQ(HitAt({4, 4}), &c);
    EXPECT_EQ(HitAt({2, 0}), nullptr);
}

TEST_F(TargetTest, TheTablesShowEachSlotsBoxAndOwnerAndCloseUpAfterARemoval)
{
    Target2D& a = AddTarget({-2, 1}, {1, 2});
    Target2D& b = AddTarget({3, 0}, {2, 1});
    RunFrames(1);
    ASSERT_EQ(Target2D::targets(TargetType::Hero), 2);
    EXPECT_EQ(Target2D::gameObjects(TargetType::Hero, 0), &a);
    EXPECT_EQ(Target2D::gameObjects(TargetType::Hero, 1), &b);
    // minY, maxY, minX, maxX of each slot in turn.
    const std::vector<float> both{0, 2, -2.5f, -1.5f, -0.5f, 0.5f, 2, 4};
    for (int entry = 0; entry < 8; ++entry)
        EXPECT_EQ(Target2D::bounds(TargetType::Hero, entry), both[entry]) << entry;

    Destroy(a.gameObject);
    RunFrames(1);
    ASSERT_EQ(Target2D::targets(TargetType::Hero), 1);
    EXPECT_EQ(Target2D::gameObjects(TargetType::Hero, 0), &b);
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(Target2D::bounds(TargetType::Hero, entry), both[entry + 4]) << entry;
    // Entry 4 was readable while two slots were filled, so the limit follows the current count and
    // not the size of the table.
    EXPECT_THROW(Target2D::bounds(TargetType::Hero, 4), std::out_of_range);
    EXPECT_THROW(Target2D::bounds(TargetType::Hero, -1), std::out_of_range);
}

TEST(TargetRemoveAtTest, LaterElementsMoveDownAndTheLastKeepsItsValue)
{
    struct Case {
        int index;
        std::array<int, 4> after;
    };
    // The length never changes: removing index 0 gives 2, 3, 4, 4, and whoever keeps the count
    // must lower it. Indices 4 and −1 are outside the array and leave it as it was.
    for (const Case& c : {Case{0, {2, 3, 4, 4}}, Case{1, {1, 3, 4, 4}}, Case{3, {1, 2, 3, 4}},
                          Case{4, {1, 2, 3, 4}}, Case{-1, {1, 2, 3, 4}}}) {
        std::array<int, 4> arr{1, 2, 3, 4};
        Target2D::RemoveAt(arr, c.index);
        EXPECT_EQ(arr, c.after) << c.index;
    }

    std::vector<std::vector<int>> table{{1, 2, 3}, {4, 5, 6}};
    // In the table form only the chosen row closes up, and the other row keeps its values.
    Target2D::RemoveAt(table, 1, 1);
    EXPECT_EQ(table, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 6, 6}}));
}

TEST_F(TargetTest, ABulletWithoutASegmentAndABatchThatIsGoneDoNothing)
{
    Battlefield field;
    SEBullet bullet(field);
    bullet.ShootBullet({0, 0, 0});
    EXPECT_FALSE(bullet.active);
    bullet.Update();
    EXPECT_FALSE(bullet.active);

    GameObject& batches = NewObject("batch");
    DrawBullets& batch = batches.AddComponent<DrawBullets>();
    // The batch draws what is sent under its own number, the fourth argument of DrawBullet.
    batch.bulletType = 3;
    RunFrames(1);
    DrawBullets::DrawBullet(0, 0, 1, 3, 90);
    RunFrames(1);
    EXPECT_EQ(batch.ShownVertices().size(), 4u);
    Destroy(batches);
    RunFrames(1);
    // These three calls pass simply by returning: a batch that has been destroyed, a number one
    // past the last, and a reset with no batch left.
    DrawBullets::DrawBullet(0, 0, 1, 3, 90);
    DrawBullets::DrawBullet(0, 0, 1, DrawBullets::kBatchCount, 90);
    DrawBullets::ResetAll();
}

TEST_F(TargetTest, EmptyRingsHandOutNothingOrABlankThatIsNeverStepped)
{
    BulletManager& bullets = NewObject("GameManager").AddComponent<BulletManager>();
    EXPECT_EQ(bullets.GetHeroBullet(), nullptr);
    EXPECT_EQ(bullets.GetHomingShot(), nullptr);
    EXPECT_EQ(bullets.GetDamageEff(), nullptr);
    // This getter returns a reference and so cannot answer null like those above. It hands out the
    // same blank each time, and shooting that blank does not add to the flying count.
    SEBullet& blank = bullets.GetSEBullet();
    blank.AddBulletInfo(BULLET_MOVE_TYPE_DIR, BULLET_PIC_TYPE_RED, 270, 20, 0, 1, 0, 0);
    blank.ShootBullet({0, 0, 0});
    EXPECT_EQ(&bullets.GetSEBullet(), &blank);
    EXPECT_EQ(bullets.FlyingEnemyBulletCount(), 0);
}

} // namespace
} // namespace lf
