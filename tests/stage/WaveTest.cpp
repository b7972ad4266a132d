/*
 * Checks how enemy catalogues and wave lists survive XML, how waves are paced, paired and held,
 * and how bad entries are reported. The tests of single rules switch the scene's StageManager off
 * and drive its FieldPlayer themselves: data goes through ToXml, RestartField reads it back, and
 * the enemy count is watched frame by frame. The last three tests leave the StageManager on and
 * wait for the boss warning instead. An error that a test provokes must be claimed with TakeError,
 * or the base fixture fails the test at its end.
 */
#include "bosses/warning/WarningDirection.h"
#include "bullets/BulletManager.h"
#include "patterns/SEPatternBase.h"
#include "stage/StageManager.h"
#include "stage/StageTest.h"
#include "stage/waves/FieldPlayer.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The tests count enemies on the field, so a spawned one has to be there still when the count is
// taken, hundreds of frames later in some of them.
constexpr int kStayingPath = 46;

// The wait of 9999 frames outlasts the runs that use it unchanged, so such an enemy adds no
// bullets of its own; a test that wants shots lowers it and sets a pattern.
EnemyInfo Enemy(std::string name, int type)
{
    return {.EnemyName = name, .EnemyType = type, .EnemyHP = 100, .WaitAttackFrame = 9999, .enemySize = 1};
}

// `wait` passes before each enemy of the wave, the first included; `rest` passes once, after the
// last one.
SEFieldInfo Wave(std::string name, int count, int wait, int rest = 0)
{
    return {.EnemyName = name,
            .SpawnCount = count,
            .WaitFrame = wait,
            .MoveType = kStayingPath,
            .NextSpawnFrame = rest};
}

TEST(WaveDocuments, SurviveARoundTrip)
{
    // The numbers all differ, so two swapped fields would show, and the name holds markup
    // characters and non-ASCII text, which must be escaped and restored.
    const EnemyContainer catalogue{{{"0", "도깨비 <&>", 2, 3, 4, 5, 6, 7, 1.1f, true}, Enemy("Doll", 0)}};
    EXPECT_EQ(EnemyContainer::FromXml(catalogue.ToXml()).EnemyInfos, catalogue.EnemyInfos);

    // An absent index must leave no element behind at all, which the last check looks for in the
    // text itself.
    const SEFieldContainer list{{{std::nullopt, "Doll", 1, 2, 3, 4, true, false}}};
    EXPECT_EQ(SEFieldContainer::FromXml(list.ToXml()).SEFieldInfos, list.SEFieldInfos);
    EXPECT_THAT(list.ToXml(), Not(HasSubstr("Index")));
}

TEST(WaveDocuments, AreReadByNameWithMissingFieldsAtZero)
{
    // EnemyHP stands before EnemyName here, so a reader that went by position would fail.
    const auto catalogue = EnemyContainer::FromXml(
        "<StageCollection><EnemyInfos><EnemyInfo><EnemyHP>30</EnemyHP><EnemyName>A</EnemyName></EnemyInfo>"
        "</EnemyInfos></StageCollection>");
    EXPECT_THAT(catalogue.EnemyInfos, ElementsAre(EnemyInfo{.EnemyName = "A", .EnemyHP = 30}));
    // The catalogue's root element is not the one a wave list has, and that must throw instead of
    // giving an empty list.
    EXPECT_ANY_THROW(SEFieldContainer::FromXml(catalogue.ToXml()));
}

class WaveTest : public StageTest {
protected:
    // Borrows the scene's player from its driver, and gives it this test's data.
    void Load()
    {
        // BeginLoading runs no frame of the scene, so the StageManager is off before it can start
        // waves of its own. Only then do frames run, until the load gate opens.
        BeginLoading({{PrefKey::STAGENUM, 1}});
        Find<StageManager>("StageManager")->SetEnabled(false);
        player = Find<FieldPlayer>("StageManager");
        RunUntil([] { return EnvValue::LOADING_END; });
        // The text is made at each call, so a test may change the catalogue or the list after
        // loading and the next RestartField sees it. Every name but "Enemies" gets the same list,
        // whichever stage is asked for.
        player->loadText = [this](std::string_view name) {
            return name == "Enemies" ? catalogue.ToXml() : list;
        };
    }

    void Play(std::vector<SEFieldInfo> waves, int startIndex = 0)
    {
        // A second Play in one test keeps the loaded scene and only replaces the list.
        if (!player)
            Load();
        list = SEFieldContainer{std::move(waves)}.ToXml();
        // Stage number 2 is the one whose list is called "StageField" in the errors; 4 and 5 give
        // "Stage4Field" and "Stage5Field".
        player->RestartField(2, startIndex);
    }

    // The frame, counted from 1, of each enemy that appears in the next `frames`.
    std::vector<int> SpawnFrames(int frames)
    {
        std::vector<int> spawns;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = EnemyCount();
            RunFrames();
            // Two enemies in one frame enter that frame twice. The difference serves as a number
            // of copies, so the count must not fall within a frame that is measured here.
            spawns.insert(spawns.end(), EnemyCount() - before, frame);
        }
        return spawns;
    }

    // These two take entries 0 and 1, so whatever a test appends is reported from entry 2 on.
    EnemyContainer catalogue{{Enemy("Doll", 0), Enemy("Goblin", 2)}};
    std::string list;
    Ref<FieldPlayer> player;
};

TEST_F(WaveTest, KeepsEachWavesPaceAndRest)
{
    // The first wave waits 10 frames before each enemy: 11, 21, 31. The next spawn at 41 leaves no
    // room for the empty wave's wait of 50, so a wave without enemies costs only its rest. Both
    // rests, 5 and 2, lie between 31 and 41.
    Play({Wave("Doll", 3, 10, 5), Wave("Doll", 0, 50, 2), Wave("Goblin", 2, 1)});
    // Thirty paused frames must not count: the first enemy still comes in frame 11 after the
    // pause.
    RunPaused(30);
    EXPECT_THAT(SpawnFrames(42), ElementsAre(11, 21, 31, 41, 42));
    EXPECT_FALSE(player->IsEndSpawn());
    RunFrames();
    EXPECT_TRUE(player->IsEndSpawn());
}

TEST_F(WaveTest, APartnerRunsBesideItsWaveAndALastWaveNeedsNone)
{
    // The Goblins come at 21 and 41 beside the first Doll at 11. The third wave follows the first
    // one, not its partner: its Doll appears at 15, after a wait of 3, and the partner's rest of
    // 999 never delays the end. The third is marked as well but has no entry after it, so it plays
    // alone.
    std::vector waves{Wave("Doll", 1, 10), Wave("Goblin", 2, 20, 999), Wave("Doll", 1, 3)};
    waves[0].IsSameTimeSpawn = waves[2].IsSameTimeSpawn = true;
    Play(waves);
    EXPECT_THAT(SpawnFrames(60), ElementsAre(11, 15, 21, 41));
    EXPECT_TRUE(player->IsEndSpawn());
}

TEST_F(WaveTest, HoldsUntilTheMidBossIsDead)
{
    std::vector waves{Wave("Goblin", 1, 0, 4), Wave("Doll", 1, 0)};
    waves[0].IsStopSpawn = true;
    Play(waves);
    // A rest of 4 would have brought the Doll long before frame 200, so it is the living Goblin
    // that holds the list. After its death the rest still runs in full, hence frame 6.
    EXPECT_THAT(SpawnFrames(200), ElementsAre(1));
    FindOfType<EnemyBase>()->Hit(MissileType::Bomb);
    EXPECT_THAT(SpawnFrames(20), ElementsAre(6));
}

TEST_F(WaveTest, AnEnemyRetakenAliveIsHealedAndLosesItsOldAttack)
{
    EnvValue::IS_COOP_MODE = true;
    catalogue.EnemyInfos.push_back(Enemy("Gunner", 2));
    catalogue.EnemyInfos.back().AttackPattern = 1;
    catalogue.EnemyInfos.back().WaitAttackFrame = 5;
    // Eleven enemies of type 2 are spawned but ten stand at the end, so the Gunner's object is
    // taken again while still alive. The rest of 100 keeps the Goblins away during the first
    // check.
    Play({Wave("Gunner", 1, 0, 100), Wave("Goblin", 10, 1)});
    RunFrames(100);
    EnemyBase& first = *FindOfType<EnemyBase>();
    const BulletManager& bullets = *Find<BulletManager>("GameManager");
    EXPECT_GT(bullets.FlyingEnemyBulletCount(), 0);
    // Co-op play raises the 100 hit points to 150.
    EXPECT_EQ(first.GetHp(), 150);
    first.Hit(MissileType::HeroBullet);

    RunFrames(400);
    EXPECT_EQ(EnemyCount(), 10);
    EXPECT_EQ(first.GetHp(), 150);
    // A second pattern here would mean that the Gunner's attack was left on the object beside the
    // Goblin's.
    EXPECT_EQ(first.gameObject.GetComponentsInChildren<SEPatternBase>().size(), 1u);
    EXPECT_EQ(bullets.FlyingEnemyBulletCount(), 0);
}

TEST_F(WaveTest, BadEntriesAreReportedAndSkipped)
{
    catalogue.EnemyInfos.push_back(Enemy("", 1));
    catalogue.EnemyInfos.push_back(Enemy("Doll", 1));
    Play({Wave("Dragon", 5, 1), Wave("Doll", 1, 1)});
    EXPECT_TRUE(TakeError("\"Enemies\", entry 2: the name is empty"));
    EXPECT_TRUE(TakeError("\"Enemies\", entry 3: the name \"Doll\" is repeated"));
    EXPECT_TRUE(TakeError("\"StageField\", entry 0: \"Dragon\" is not in the catalogue"));
    // The same data again, as a stage's driver loads what its player loaded when it started, says nothing
    // new.
    player->RestartField(2, 0);
    RunFrames(10);
    EXPECT_TRUE(player->IsEndSpawn());
    ASSERT_EQ(EnemyCount(), 1);
    // The repeated name had type 1; the name "doll" belongs to type 0, so the first entry won.
    EXPECT_EQ(FindOfType<EnemyBase>()->gameObject.name, "doll");
}

TEST_F(WaveTest, AnEnemyNoStageCanMeanIsReportedAndLeftOut)
{
    // Each spoils one element; an enemy at every bound still plays.
    const std::pair<std::string, void (*)(EnemyInfo&)> kSpoils[] = {
        {"<EnemySoul> 2147483647", [](EnemyInfo& enemy) { enemy.EnemySoul = 2147483647; }},
        {"<EnemyHP> -1", [](EnemyInfo& enemy) { enemy.EnemyHP = -1; }},
        {"<WaitAttackFrame> 36001", [](EnemyInfo& enemy) { enemy.WaitAttackFrame = 36001; }},
        {"<enemySize> 1e+30", [](EnemyInfo& enemy) { enemy.enemySize = 1e30f; }},
        {"<enemySize> -1", [](EnemyInfo& enemy) { enemy.enemySize = -1; }},
    };
    std::vector<SEFieldInfo> waves;
    for (const auto& [problem, spoil] : kSpoils) {
        EnemyInfo& enemy = catalogue.EnemyInfos.emplace_back(Enemy("Spoilt " + problem, 2));
        spoil(enemy);
        // Each spoilt enemy also gets a wave, to show that the list passes over it once the
        // catalogue has dropped it.
        waves.push_back(Wave(enemy.EnemyName, 1, 0));
    }
    EnemyInfo edge = Enemy("Edge", 2);
    std::tie(edge.EnemyHP, edge.EnemySoul, edge.WaitAttackFrame, edge.enemySize) =
        std::tuple(EnemyInfo::kMaxEnemyHP, EnemyInfo::kMaxEnemySoul, EnemyInfo::kMaxWaitAttackFrame,
                   EnemyInfo::kMaxEnemySize);
    catalogue.EnemyInfos.push_back(edge);
    waves.push_back(Wave("Edge", 1, 0));

    Play(waves);
    for (int entry = 0; const auto& [problem, spoil] : kSpoils) {
        EXPECT_TRUE(TakeError(fmt::format("\"Enemies\", entry {} (\"Spoilt {}\"): {} is outside", entry + 2,
                                          problem, problem)));
        ++entry;
    }
    // One call claims the errors of all five waves, since TakeError removes every match.
    EXPECT_TRUE(TakeError("is not in the catalogue"));
    RunFrames(10);
    EXPECT_TRUE(player->IsEndSpawn());
    ASSERT_EQ(EnemyCount(), 1);
    EXPECT_EQ(FindOfType<EnemyBase>()->transform.LocalScale().x, EnemyInfo::kMaxEnemySize);

    // A value that is no number at all spoils the whole catalogue, as a malformed one does.
    catalogue.EnemyInfos = {Enemy("Doll", 0)};
    catalogue.EnemyInfos[0].enemySize = std::numeric_limits<float>::quiet_NaN();
    player->RestartField(2, 0);
    EXPECT_TRUE(TakeError("\"Enemies\" cannot be read: entry 0: <enemySize> cannot hold \"nan\""));
    // The list still holds the waves from before, and with no catalogue none of their names is
    // known.
    EXPECT_TRUE(TakeError("is not in the catalogue"));
}

TEST_F(WaveTest, AWaveNoStageCanMeanIsReportedAndLeftOut)
{
    // Each would hold the list for days, or for ever; a partner is left out as well.
    std::vector waves{Wave("Doll", 2147483647, 0),
                      Wave("Doll", -1, 0),
                      Wave("Doll", 1, SEFieldInfo::kMaxWaitFrame + 1),
                      Wave("Doll", 1, 0, 2147483647),
                      Wave("Doll", 1, 0),
                      Wave("Goblin", SEFieldInfo::kMaxSpawnCount + 1, 0)};
    // Entry 4 is sound and its partner, entry 5, is not: the Doll must still appear, without the
    // 101 Goblins.
    waves[4].IsSameTimeSpawn = true;
    // A wave at every bound still plays.
    waves.push_back(Wave("Goblin", 1, SEFieldInfo::kMaxWaitFrame, SEFieldInfo::kMaxNextSpawnFrame));
    waves.push_back(Wave("Doll", SEFieldInfo::kMaxSpawnCount, 0));
    Play(waves);
    const std::pair<int, std::string> kProblems[] = {
        {0, "<SpawnCount> 2147483647 is outside 0 to 100"},
        {1, "<SpawnCount> -1 is outside 0 to 100"},
        {2, "<WaitFrame> 601 is outside 0 to 600"},
        {3, "<NextSpawnFrame> 2147483647 is outside 0 to 3600"},
        {5, "<SpawnCount> 101 is outside 0 to 100"},
    };
    for (const auto& [entry, problem] : kProblems)
        EXPECT_TRUE(TakeError(
            fmt::format("\"StageField\", entry {} (\"{}\"): {}", entry, waves[entry].EnemyName, problem)));

    RunFrames(10);
    ASSERT_EQ(EnemyCount(), 1);
    EXPECT_EQ(FindOfType<EnemyBase>()->gameObject.name, "doll");
    // The waves at the bounds are played whole; the others take no more than a frame each.
    const int frames = 10 + RunUntil([&] { return player->IsEndSpawn(); });
    // 600 frames of waiting, 3600 of rest and 100 Dolls at one a frame make 4300; the tolerance
    // covers the skipped entries and the steps between waves.
    EXPECT_NEAR(frames,
                SEFieldInfo::kMaxWaitFrame + SEFieldInfo::kMaxNextSpawnFrame + SEFieldInfo::kMaxSpawnCount,
                10);
}

TEST_F(WaveTest, AShortOrUnreadableListIsReportedAndEnds)
{
    // Starting at index 1 of a one-entry list leaves nothing to play, which counts as an end, so a
    // stage could go on.
    Play({Wave("Doll", 1, 1)}, 1);
    EXPECT_TRUE(TakeError("\"StageField\", entry 1: the list has only 1 entries"));
    EXPECT_TRUE(player->IsEndSpawn());

    list = "<FieldCollection><SEFieldInfos><SEFieldInfo><SpawnCount>many</SpawnCount></SEFieldInfo>"
           "</SEFieldInfos></FieldCollection>";
    player->RestartField(4, 0);
    EXPECT_TRUE(TakeError("\"Stage4Field\" cannot be read: entry 0"));
    EXPECT_TRUE(TakeError("has only 0 entries"));
    EXPECT_TRUE(player->IsEndSpawn());

    // Deep enough to overflow the stack of a reader that recursed through the levels.
    std::string opening, closing;
    for (int level = 0; level < 100'000; ++level) {
        opening += "<SEFieldInfos>";
        closing += "</SEFieldInfos>";
    }
    list = "<FieldCollection>" + opening + closing + "</FieldCollection>";
    player->RestartField(5, 0);
    EXPECT_TRUE(TakeError("\"Stage5Field\" cannot be read: the <FieldCollection> document nests elements"));
    EXPECT_TRUE(TakeError("has only 0 entries"));
    EXPECT_TRUE(player->IsEndSpawn());
}

TEST_F(WaveTest, TheBossWaitsForTheLastEnemy)
{
    LoadStage({{PrefKey::STAGENUM, 1}});
    Find<FieldPlayer>("StageManager")->loadText = [this](std::string_view name) {
        return name == "Enemies" ? catalogue.ToXml() : SEFieldContainer{{Wave("Goblin", 1, 0)}}.ToXml();
    };
    const WarningDirection& warning = *Find<WarningDirection>("WarningDirection");

    // One frame to open the doors, 81 for them to move, 302 for the hero's entrance and one to spawn.
    EXPECT_NEAR(RunUntil([] { return EnemyCount() > 0; }), 385, 1);
    RunFrames(300);
    EXPECT_FALSE(warning.isStart);
    FindOfType<EnemyBase>()->Hit(MissileType::Bomb);
    RunUntil([&] { return warning.isStart; }, 60);
}

TEST_F(WaveTest, EveryShippedListPlaysThroughToItsBoss)
{
    for (int stage = 1; stage <= 4; ++stage) {
        LoadStage({{PrefKey::STAGENUM, stage}});
        const WarningDirection& warning = *Find<WarningDirection>("WarningDirection");
        int kills = 0;
        // Up to 600 × 60 = 36000 frames a stage. Killing everything once a second also releases
        // waves that hold until an enemy is dead.
        for (int second = 0; second < 600 && !warning.isStart; ++second) {
            RunFrames(60);
            for (EnemyBase* enemy : FindAllOfType<EnemyBase>()) {
                enemy->DeadEnemy();
                ++kills;
            }
        }
        EXPECT_TRUE(warning.isStart) << "stage " << stage + 1;
        EXPECT_GT(kills, 0);
    }
}

TEST_F(WaveTest, TheBossFightSettingSkipsTheWaves)
{
    LoadStage({{PrefKey::STAGENUM, 2}, {PrefKey::BOSSFIGHT, 1}});
    const WarningDirection& warning = *Find<WarningDirection>("WarningDirection");
    // An enemy would end the wait as well, so the check after it tells which came first. 384 is
    // the opening of the previous count without its spawn frame.
    EXPECT_NEAR(RunUntil([&] { return warning.isStart || EnemyCount() > 0; }), 384 + 60, 1);
    EXPECT_TRUE(warning.isStart);
}

} // namespace
} // namespace lf
