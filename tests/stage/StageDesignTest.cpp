#include "bosses/warning/WarningDirection.h"
#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "engine/data/Resources.h"
#include "patterns/SEPatternBase.h"
#include "stage/StageTest.h"
#include "stage/enemies/EnemyMoverNew.h"
#include "stage/waves/FieldPlayer.h"

#include <fmt/core.h>

#include <iostream>
#include <map>
#include <set>

namespace lf {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kMidBossHp = 5000;

// What one play of a stage's waves came to.
struct Play {
    int frames = 0;       // from the first enemy to the boss's warning
    int enemies = 0;      // spawns
    int retakenAlive = 0; // enemies taken from their pool while still flying
    int peakBullets = 0;  // enemy bullets in the air at once
    int longestLull = 0;  // frames with nothing to shoot at, before the last enemy is gone
    int fired = 0;        // enemy bullets
    int midBosses = 0;
    int slowestMidBoss = 0; // frames from its first hit to its death
    int fastestMidBoss = 1 << 30;
    int spawnsBesideMidBoss = 0;
};

bool IsOnField(Vec2 position)
{
    using Mover = EnemyMoverNew;
    return position.x > Mover::SCREEN_START_X && position.x < Mover::SCREEN_START_X + Mover::SCREEN_WIDHT &&
           position.y > Mover::SCREEN_START_Y && position.y < Mover::SCREEN_START_Y + Mover::SCREEN_HEIGHT;
}

// A player who keeps `Zivuvir`'s whole fan, about 600 a second, on the nearest enemy in view, and never
// dies: a good player, who is also the fastest that the waves allow. A lazy one shoots only the mid-boss
// and lets everything else fly past.
class StageDesignTest : public StageTest {
protected:
    Play PlayWaves(int stageNum, int difficulty, bool isLazy = false)
    {
        LoadStage({{PrefKey::STAGENUM, stageNum}, {PrefKey::DIFFICULT, difficulty}});
        const WarningDirection& warning = *Find<WarningDirection>("WarningDirection");
        const BulletManager& bullets = *Find<BulletManager>("GameManager");
        const FieldPlayer& waves = *Find<FieldPlayer>("StageManager");
        int afterWaves = 0;

        Play play;
        std::map<const EnemyBase*, const SEPatternBase*> flying;
        std::map<const EnemyBase*, int> midBossHitAt;
        std::map<const EnemyBase*, bool> isMidBoss;
        int lull = 0;
        bool isStarted = false;
        for (int frame = 0; frame < 400 * kFramesPerSecond && !warning.isStart; ++frame) {
            RunFrames();
            // What is left on the field then can no longer meet a newcomer of its kind.
            if (waves.IsEndSpawn() && ++afterWaves > 30 * kFramesPerSecond)
                break;
            std::map<const EnemyBase*, const SEPatternBase*> now;
            EnemyBase* target = nullptr;
            for (EnemyBase* enemy : FindAllOfType<EnemyBase>()) {
                const SEPatternBase* attack = enemy->GetComponent<SEPatternBase>().Get();
                now[enemy] = attack;
                if (const auto was = flying.find(enemy); was == flying.end() || was->second != attack) {
                    ++play.enemies;
                    play.retakenAlive += was != flying.end();
                    play.spawnsBesideMidBoss += !midBossHitAt.empty();
                    isMidBoss[enemy] = enemy->GetHp() >= kMidBossHp;
                }
                const Vec2 position = enemy->transform.Position();
                const bool isTarget = !isLazy || isMidBoss[enemy];
                if (isTarget && IsOnField(position) &&
                    (!target || position.y < target->transform.Position().y))
                    target = enemy;
            }
            for (const auto& [enemy, hitAt] : midBossHitAt) {
                if (!now.contains(enemy)) {
                    ++play.midBosses;
                    play.slowestMidBoss = std::max(play.slowestMidBoss, frame - hitAt);
                    play.fastestMidBoss = std::min(play.fastestMidBoss, frame - hitAt);
                }
            }
            std::erase_if(midBossHitAt, [&](const auto& entry) { return !now.contains(entry.first); });
            flying = std::move(now);

            isStarted = isStarted || !flying.empty();
            if (!isStarted)
                continue;
            ++play.frames;
            play.peakBullets = std::max(play.peakBullets, bullets.FlyingEnemyBulletCount());
            play.fired += static_cast<int>(bullets.PatternBulletsFiredIn(Time::Frame()).size());
            if (!target) {
                ++lull;
                continue;
            }
            play.longestLull = std::max(play.longestLull, lull);
            lull = 0;
            if (isMidBoss[target])
                midBossHitAt.try_emplace(target, frame);
            // Seven bullets of 4.3 every three frames.
            for (int hit = 0; hit < (frame % 3 == 0 ? 3 : 2); ++hit)
                target->Hit(MissileType::HeroBullet);
        }
        EXPECT_TRUE(isLazy || warning.isStart) << "stage " << stageNum + 1;
        return play;
    }
};

TEST_F(StageDesignTest, EveryStageKeepsItsShape)
{
    // The waves come alike at every difficulty; only the bullets differ.
    for (const int difficulty : {DIFFICULTY_NORMAL, DIFFICULTY_EXTREME}) {
        for (int stageNum = 1; stageNum <= 4; ++stageNum) {
            const Play play = PlayWaves(stageNum, difficulty);
            const std::string where = fmt::format("stage {}, difficulty {}", stageNum + 1, difficulty);
            std::cout << fmt::format(
                "{}: {:.1f} s, {} enemies, {} bullets at most, {:.1f} a second, lull {:.1f} s, "
                "mid-boss {:.1f} to {:.1f} s\n",
                where, play.frames / 60.0, play.enemies, play.peakBullets, play.fired * 60.0 / play.frames,
                play.longestLull / 60.0, play.fastestMidBoss / 60.0, play.slowestMidBoss / 60.0);

            EXPECT_GE(play.frames, 150 * kFramesPerSecond) << where;
            EXPECT_LE(play.frames, 240 * kFramesPerSecond) << where;
            EXPECT_EQ(play.retakenAlive, 0) << where;
            // Beyond that the oldest bullets would vanish in flight.
            EXPECT_LT(play.peakBullets, BulletManager::kPatternBulletCount) << where;
            // The soul count begins to drain 103 frames after the last hit; a player who is not as quick
            // as this one meets the next wave sooner.
            EXPECT_LE(play.longestLull, 3 * kFramesPerSecond) << where;
            EXPECT_EQ(play.midBosses, 1) << where;
            EXPECT_EQ(play.spawnsBesideMidBoss, 0) << where;
            EXPECT_GE(play.fastestMidBoss, 15 * kFramesPerSecond) << where;
            EXPECT_LE(play.slowestMidBoss, 25 * kFramesPerSecond) << where;
        }
    }
}

// With everything left alive, each stage fires more than the one before, and the ring still holds it all.
TEST_F(StageDesignTest, NoWaveOutrunsItsPoolAndEachStageFiresMoreThanTheLast)
{
    for (const int difficulty : {DIFFICULTY_EASY, DIFFICULTY_EXTREME}) {
        double lastRate = 0;
        for (int stageNum = 1; stageNum <= 4; ++stageNum) {
            const Play play = PlayWaves(stageNum, difficulty, true);
            const std::string where = fmt::format("stage {}, difficulty {}", stageNum + 1, difficulty);
            const double rate = play.fired * double(kFramesPerSecond) / play.frames;
            std::cout << fmt::format(
                "{}, nothing shot but the mid-boss: {:.0f} bullets a second, {} at most\n", where, rate,
                play.peakBullets);
            EXPECT_EQ(play.retakenAlive, 0) << where;
            EXPECT_LT(play.peakBullets, BulletManager::kPatternBulletCount) << where;
            EXPECT_GT(rate, lastRate) << where;
            lastRate = rate;
        }
    }
}

// Every attack, every kind and most paths are met somewhere, and an attack with a stage in its name only
// there.
TEST(StageData, ShowsEveryAttackAndKindAndKeepsEachStagesAttacksAndToughnessInBounds)
{
    // Against about 600 a second: small ones fall in a touch, middle ones in seconds, mid-bosses in 15 to 25.
    std::map<std::string, EnemyInfo> catalogue;
    for (const EnemyInfo& enemy : EnemyContainer::FromXml(LoadText("Enemies")).EnemyInfos) {
        catalogue.emplace(enemy.EnemyName, enemy);
        const bool isSmall = enemy.EnemyType == EnvValue::ENEMY_TYPE_DOLL ||
                             enemy.EnemyType == EnvValue::ENEMY_TYPE_GHOST ||
                             enemy.EnemyType == EnvValue::ENEMY_TYPE_LIGHT;
        const auto [least, most] = enemy.isClearScreen ? std::pair{9000, 15000}
                                   : isSmall           ? std::pair{15, 50}
                                                       : std::pair{400, 1800};
        EXPECT_GE(enemy.EnemyHP, least) << enemy.EnemyName;
        EXPECT_LE(enemy.EnemyHP, most) << enemy.EnemyName;
    }

    // By attack number, the stage named in the class.
    const std::map<int, int> kStageOf = {{7, 2},  {8, 2},  {9, 3},  {10, 3}, {11, 3},
                                         {12, 4}, {13, 4}, {14, 4}, {15, 4}, {16, 4},
                                         {17, 4}, {18, 5}, {19, 5}, {20, 5}, {21, 5}};
    std::set<int> attacks, kinds, paths;
    for (int stage = 2; stage <= 5; ++stage) {
        const std::string list = stage == 2 ? "StageField" : fmt::format("Stage{}Field", stage);
        int midBosses = 0;
        for (const SEFieldInfo& wave : SEFieldContainer::FromXml(LoadText(list)).SEFieldInfos) {
            ASSERT_TRUE(catalogue.contains(wave.EnemyName)) << list << ": " << wave.EnemyName;
            const EnemyInfo& enemy = catalogue.at(wave.EnemyName);
            // The mid-boss holds the list and clears the screen as it falls; nothing else does either.
            EXPECT_EQ(wave.IsStopSpawn, enemy.isClearScreen) << list << ": " << wave.EnemyName;
            midBosses += enemy.isClearScreen ? wave.SpawnCount : 0;
            attacks.insert(enemy.AttackPattern);
            kinds.insert(enemy.EnemyType);
            paths.insert(wave.MoveType);
            if (const auto own = kStageOf.find(enemy.AttackPattern); own != kStageOf.end()) {
                EXPECT_EQ(own->second, stage) << list << ": " << wave.EnemyName;
            }
        }
        EXPECT_EQ(midBosses, 1) << list;
    }
    EXPECT_EQ(attacks.size(), 22u);
    EXPECT_EQ(*attacks.rbegin(), 21);
    EXPECT_EQ(kinds, (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_GE(paths.size(), 35u);
}

} // namespace
} // namespace lf
