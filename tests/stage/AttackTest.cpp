#include "bullets/BulletManager.h"
#include "patterns/Directions.h"
#include "patterns/SEPatternBase.h"
#include "stage/StageTest.h"
#include "stage/waves/SEEnemyAttack.h"

#include <map>
#include <set>

namespace lf {
namespace {

// The first segment's direction (for an aimed one, its offset from the aim) of each bullet of a frame.
using Aims = std::map<int, std::multiset<int>>;

// In the volleys of a case, frame 0 is the first frame after the start; frame -1 is the start itself.
struct Case {
    int attack;
    int difficulty;
    int frames;
    std::vector<Beat> beats;
    Aims aims = {};
};

constexpr int E = DIFFICULTY_EASY, N = DIFFICULTY_NORMAL, H = DIFFICULTY_HARD, X = DIFFICULTY_EXTREME;

std::multiset<int> Steps(int count, int spacing, int first = 0)
{
    std::multiset<int> dirs;
    for (int i = 0; i < count; ++i)
        dirs.insert(first + spacing * i);
    return dirs;
}

std::multiset<int> Merge(std::initializer_list<std::multiset<int>> parts)
{
    std::multiset<int> all;
    for (const auto& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// Worked out from how each attack is meant to play, volley by volley.
const std::vector<Case> kCases = {
    // The single aimed shot, fired in the start itself; easy and normal roll for it (below).
    {0, H, 30, {{-1, -1, 1, 1}}, {{-1, {0}}}},
    {0, X, 30, {{-1, -1, 1, 3}}, {{-1, {-20, 0, 20}}}},
    // Soul goblin: 4 jittered purples every 10 frames on easy, every 5 above, 8 on extreme.
    {1, E, 30, {{0, 29, 10, 4}}},
    {1, N, 30, {{0, 29, 5, 4}}},
    {1, H, 30, {{0, 29, 5, 4}}},
    {1, X, 30, {{0, 29, 5, 8}}},
    // Schema: five arms of seven every two seconds at every difficulty.
    {2, E, 241, {{0, 240, 120, 35}}},
    {2, X, 241, {{0, 240, 120, 35}}},
    // Tree: 12 + 36 every 180, 120, 80, 40 frames; extreme adds 24.
    {3, E, 241, {{0, 180, 180, 48}}, {{0, Merge({Steps(12, 30), Steps(36, 10, 5)})}}},
    {3, N, 241, {{0, 240, 120, 48}}},
    {3, H, 241, {{0, 240, 80, 48}}},
    {3, X, 241, {{0, 240, 40, 72}}},
    // Cross and ring on their own clocks; the cross turns 15, 13, 10, 5 degrees each time.
    {4, E, 91, {{0, 90, 30, 4}, {0, 90, 90, 18}}, {{30, Steps(4, 90, 15)}}},
    {4, N, 91, {{0, 80, 20, 4}, {0, 80, 80, 18}}, {{20, Steps(4, 90, 13)}, {40, Steps(4, 90, 26)}}},
    {4, H, 91, {{0, 90, 15, 4}, {0, 60, 60, 18}}, {{15, Steps(4, 90, 10)}}},
    {4, X, 91, {{0, 88, 8, 4}, {0, 80, 40, 18}}, {{8, Steps(4, 90, 5)}}},
    // Two aimed walls of 8 every 120; the stream: 5 shots 15 apart, then 5 more 105 after the last.
    {5, N, 241, {{0, 240, 120, 16}, {0, 60, 15, 1}, {165, 225, 15, 1}}},
    {5, X, 241, {{0, 240, 120, 16}, {0, 60, 15, 1}, {165, 225, 15, 1}}},
    // Five swords every 30 frames.
    {6, E, 61, {{0, 60, 30, 5}}, {{0, {0, 0, 0, 0, 0}}}},
    // Arrows (the middle one from hard) every 10, then a red pair every 3 until one pair more than the
    // count, then the run is over.
    {7, E, 150, {{0, 20, 10, 2}, {21, 36, 3, 2}}, {{0, {25, -25}}}},
    {7, N, 150, {{0, 40, 10, 2}, {42, 66, 3, 2}}},
    {7, H, 150, {{0, 70, 10, 3}, {72, 108, 3, 2}}, {{0, {25, 0, -25}}}},
    {7, X, 150, {{0, 90, 10, 3}, {93, 147, 3, 2}}},
    // Stage 2's mid-boss: 20 sword volleys, 46 quiet frames, 20 spoke volleys with blue rings, again.
    {8,
     E,
     239,
     {{0, 95, 5, 15}, {142, 237, 5, 18}, {142, 212, 35, 12}, {238, 238, 1, 15}},
     {{0, Merge({Steps(5, 72), Steps(5, 72, 2), Steps(5, 72, 4)})},
      {25, Merge({Steps(5, 72, 15), Steps(5, 72, 17), Steps(5, 72, 19)})}}},
    {8, N, 239, {{0, 95, 5, 20}, {142, 237, 5, 18}, {142, 212, 35, 15}, {238, 238, 1, 20}}},
    {8, H, 239, {{0, 95, 5, 38}, {142, 237, 5, 18}, {142, 222, 20, 30}, {238, 238, 1, 38}}},
    {8, X, 239, {{0, 95, 5, 38}, {142, 237, 5, 18}, {142, 232, 10, 30}, {238, 238, 1, 38}}},
    // Five aimed fans 10 apart, then four streams of swords 5 apart from frame 76; extreme scatters 20
    // arrows as each stream ends.
    {9, E, 182, {{0, 40, 10, 2}, {76, 131, 5, 1}, {141, 181, 10, 2}}, {{0, {25, 0}}}},
    {9, N, 212, {{0, 40, 10, 4}, {76, 191, 5, 1}, {201, 211, 10, 4}}, {{0, {25, 0, -25, -50}}}},
    {9, H, 212, {{0, 40, 10, 6}, {76, 191, 5, 1}, {201, 211, 10, 6}}, {{0, {25, 0, -25, -50, -75, -100}}}},
    {9, X, 212, {{0, 40, 10, 10}, {76, 191, 5, 1}, {101, 191, 30, 20}, {201, 211, 10, 10}}},
    // A burst of one more shot than the count, 5 apart, once.
    {10, E, 120, {{0, 15, 5, 1}}},
    {10, N, 120, {{0, 20, 5, 1}}},
    {10, H, 120, {{0, 40, 5, 1}}},
    {10, X, 120, {{0, 100, 5, 1}}},
    // Stage 3's mid-boss, its first 200 frames: a mirrored pair every 8, 4, 2, 1 frames, and the
    // fountain of 5 arrows past frame 150 (extreme: 5 more on every third frame).
    {11, E, 200, {{0, 192, 8, 2}, {152, 192, 8, 5}}},
    {11, N, 200, {{0, 196, 4, 2}, {152, 196, 4, 5}}},
    {11, H, 200, {{0, 198, 2, 2}, {152, 198, 2, 5}}},
    {11, X, 200, {{0, 199, 1, 2}, {151, 199, 1, 5}, {153, 198, 3, 5}}},
    // One downward fan, once.
    {12, H, 30, {{0, 0, 1, 3}}, {{0, {240, 270, 300}}}},
    {12, X, 30, {{0, 0, 1, 7}}, {{0, Steps(7, 30, 180)}}},
    // A tight aimed line every 60, 60, 45, 40 frames.
    {13, E, 121, {{0, 120, 60, 7}}, {{0, Steps(7, 2)}}},
    {13, H, 121, {{0, 90, 45, 7}}},
    {13, X, 121, {{0, 120, 40, 9}}, {{40, Steps(9, 2)}}},
    // Two curtains every 5 frames, and rings of 3-bullet groups every 100 (none on easy).
    {14, E, 101, {{0, 100, 5, 2}}},
    {14, N, 101, {{0, 100, 5, 2}, {0, 100, 100, 12}}},
    {14, H, 101, {{0, 100, 5, 2}, {0, 100, 100, 36}}},
    {14, X, 101, {{0, 100, 5, 2}, {0, 100, 100, 48}}},
    // Feathers every 6 frames (3 on extreme), doubled from hard, and a ring of 36 every 100.
    {15, N, 101, {{0, 96, 6, 2}, {0, 100, 100, 36}}},
    {15, H, 101, {{0, 96, 6, 4}, {0, 100, 100, 36}}},
    {15, X, 101, {{0, 99, 3, 4}, {0, 100, 100, 36}}},
    // Stage 4's mid-boss: its whirls begin the frame after it starts, 12 spokes every 5 frames.
    {16, E, 110, {{1, 101, 5, 12}}},
    {16, H, 110, {{1, 101, 5, 24}}},
    {16, X, 110, {{1, 101, 5, 36}}},
    // Arrow rain from the top; extreme adds an aimed fan of 5 swords every 60.
    {17, E, 61, {{0, 60, 5, 2}}},
    {17, N, 61, {{0, 60, 4, 2}}},
    {17, H, 61, {{0, 60, 3, 3}}},
    {17, X, 61, {{0, 60, 3, 3}, {0, 60, 60, 5}}, {{0, Merge({Steps(5, 15, -30), {270, 270, 270}})}}},
    // A fixed number of aimed volleys, 10 apart, of 3 ways of 3 (extreme 4 ways).
    {18, E, 100, {{0, 30, 10, 9}}},
    {18, H, 100, {{0, 40, 10, 9}}},
    {18, X, 100, {{0, 90, 10, 12}}},
    // Volleys of 4 pairs, 10 apart, in cycles of 181 frames; extreme adds a ring of 36 every 80.
    {19, E, 182, {{0, 40, 10, 8}, {181, 181, 1, 8}}},
    {19, N, 182, {{0, 50, 10, 8}, {181, 181, 1, 8}}},
    {19, H, 182, {{0, 60, 10, 8}, {181, 181, 1, 8}}},
    {19, X, 182, {{0, 110, 10, 8}, {0, 160, 80, 36}, {181, 181, 1, 44}}},
    // Ring bursts of 10 groups every 100, and stray shots every 10 from frame 110.
    {20, E, 121, {{0, 100, 100, 80}, {110, 120, 10, 4}}},
    {20, N, 121, {{0, 100, 100, 80}, {110, 120, 10, 5}}},
    {20, H, 121, {{0, 100, 100, 100}, {110, 120, 10, 5}}},
    {20, X, 121, {{0, 100, 100, 110}, {110, 120, 10, 9}}},
    // Stage 5's mid-boss: 31 idle frames, then its comb of 4, 4, 5, 6 guns every 3 frames.
    {21, E, 62, {{32, 59, 3, 4}}},
    {21, H, 62, {{32, 59, 3, 5}}},
    {21, X, 62, {{32, 59, 3, 6}}},
};

class AttackTest : public StageTest {
protected:
    void Load(int difficulty)
    {
        LoadQuietField({{PrefKey::STAGENUM, 1}, {PrefKey::DIFFICULT, difficulty}});
        bullets = Find<BulletManager>("GameManager");
    }

    // Gives a new enemy that attack, as a wave does, and starts it once, a frame later.
    SEPatternBase& Arm(int attack)
    {
        if (gunner)
            gunner->SetActive(false);
        gunner = NewObject("Gunner", {0, 3, 0});
        gunner->AddComponent<SEEnemyAttack>().SetAttackPattern(attack, 100000);
        SEPatternBase& pattern = *gunner->GetComponent<SEPatternBase>();
        RunFrames();
        pattern.StartPattern();
        return pattern;
    }

    std::vector<const SEBullet*> JustFired() const { return bullets->PatternBulletsFiredIn(Time::Frame()); }

    void Record(int frames, Volleys& volleys, Aims& aims)
    {
        for (int frame = -1; frame < frames; ++frame) {
            if (frame >= 0)
                RunFrames();
            const auto fired = JustFired();
            if (fired.empty())
                continue;
            volleys[frame] = static_cast<int>(fired.size());
            for (const SEBullet* bullet : fired)
                aims[frame].insert(bullet->Segments().front().dir);
        }
    }

    Ref<BulletManager> bullets;
    Ref<GameObject> gunner;
};

TEST_F(AttackTest, EachAttackFiresItsVolleysAtEachDifficulty)
{
    for (const int difficulty : {E, N, H, X}) {
        Load(difficulty);
        for (const Case& expected : kCases) {
            if (expected.difficulty != difficulty)
                continue;
            Arm(expected.attack);
            Volleys volleys;
            Aims aims;
            Record(expected.frames, volleys, aims);
            EXPECT_EQ(volleys, Expand(expected.beats))
                << "attack " << expected.attack << ", difficulty " << difficulty;
            for (const auto& [frame, dirs] : expected.aims) {
                EXPECT_EQ(aims[frame], dirs)
                    << "attack " << expected.attack << ", difficulty " << difficulty << ", frame " << frame;
            }
        }
    }
}

TEST_F(AttackTest, TheChanceShotsComeAsOftenAsTheyShould)
{
    struct Chance {
        int attack, difficulty, speed;
        double rate;
    };
    for (const Chance& chance :
         {Chance{0, E, 10, 0.59}, {0, N, 12, 0.69}, {12, E, 9, 0.91}, {12, N, 9, 0.91}}) {
        Load(chance.difficulty);
        constexpr int kTries = 300;
        int volleys = 0;
        for (int tried = 0; tried < kTries; ++tried) {
            Arm(chance.attack);
            if (chance.attack != 0)
                RunFrames();
            const auto fired = JustFired();
            volleys += fired.empty() ? 0 : 1;
            for (const SEBullet* bullet : fired)
                EXPECT_EQ(bullet->Segments().front().speed, chance.speed);
        }
        EXPECT_NEAR(double(volleys) / kTries, chance.rate, 0.07) << "attack " << chance.attack;
    }
}

TEST_F(AttackTest, AOneShotAttackIsSpentAndATimedRunStartsAgain)
{
    Load(H);
    for (const int attack : {0, 10, 12, 18}) {
        SEPatternBase& pattern = Arm(attack);
        RunFrames(150);
        pattern.StartPattern();
        Volleys volleys;
        Aims aims;
        Record(150, volleys, aims);
        EXPECT_TRUE(volleys.empty()) << "attack " << attack;
    }

    // The arrows and rain of stage 2 end their run, and the enemy's next call begins another.
    SEPatternBase& rain = Arm(7);
    RunFrames(150);
    rain.StartPattern();
    Volleys volleys;
    Aims aims;
    Record(1, volleys, aims);
    EXPECT_EQ(volleys, (Volleys{{0, 3}}));
}

TEST_F(AttackTest, AStartDuringAPauseWaitsForTheGameToGoOn)
{
    Load(H);
    // The frame, after the pause, of the first volley; -1 for none.
    for (const auto& [attack, first] : {std::pair{3, 0}, {12, 0}, {16, 1}, {0, -1}}) {
        GameObject& enemy = NewObject("Gunner", {0, 3, 0});
        enemy.AddComponent<SEEnemyAttack>().SetAttackPattern(attack, 100000);
        RunFrames();
        Broadcast(Message::OnPauseGame);
        enemy.GetComponent<SEPatternBase>()->StartPattern();
        Volleys volleys;
        Aims aims;
        Record(30, volleys, aims);
        Broadcast(Message::OnResumeGame);
        EXPECT_TRUE(volleys.empty()) << "attack " << attack;

        int fired = -1;
        for (int frame = 0; frame < 5 && fired < 0; ++frame) {
            RunFrames();
            if (!JustFired().empty())
                fired = frame;
        }
        EXPECT_EQ(fired, first) << "attack " << attack;
        enemy.SetActive(false);
    }
}

TEST(AttackCounts, ANoughtFiresNothingAndAnEmptyRangeIsItsEnd)
{
    EXPECT_EQ(Spokes(0).begin(), Spokes(0).end());
    EXPECT_EQ(Fan(0, 30).begin(), Fan(0, 30).end());
    EXPECT_EQ(Random::Below(7, 7), 7);
    EXPECT_EQ(Random::Below(-3, -3), -3);
}

} // namespace
} // namespace lf
