#pragma once

#include "bosses/BossHP.h"
#include "bosses/warning/WarningDirection.h"
#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "stage/StageDirectionManager.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace lf {

enum Stage { kGatekeeper, kTiger, kSpider, kThreeHeaded, kSnake };

// The real play scene with a ship that takes no hits; the test deals all the damage.
class BossTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    // Something that is to hold for the first time in a given frame.
    struct Cue {
        const char* what;
        int frame;
        std::function<bool()> holds;
    };

    static constexpr int kFillFrames = 178;

    // The next frame is the warning's frame 1.
    void StartWarning(int stage, int difficulty = 0)
    {
        LoadEmptyField({{PrefKey::STAGENUM, stage}, {PrefKey::DIFFICULT, difficulty}});
        FindCast();
        Find<StageDirectionManager>("StageDirection")->StartBossFight();
    }

    void FindCast()
    {
        gauge = Find<BossHP>("BossHP");
        warning = Find<WarningDirection>("WarningDirection");
        bullets = Find<BulletManager>("GameManager");
        hero = Find<Hero>("Hero");
    }

    // Ends in the frame in which the fight starts.
    void RunToFight()
    {
        RunUntil([&] { return !warning->isStart; });
        Disarm();
    }

    void Disarm()
    {
        hero->control->pauseShooting(true);
        hero->GetComponent<Target2D>()->EnableCollision(false);
    }

    void StartFight(int stage, int difficulty = 0)
    {
        StartWarning(stage, difficulty);
        RunToFight();
    }

    // Waits for the gauge to fill if need be. The manager finds it empty in the next frame.
    void EmptyGauge()
    {
        for (int frame = 0; frame <= kFillFrames; ++frame) {
            gauge->SetBossHpGauge(1e6f);
            if (gauge->IsDead())
                return;
            RunFrames();
        }
        FAIL() << "the gauge takes no damage";
    }

    // The next frame is frame 1. Ends in the frame of the last cue.
    void ExpectTimeline(const std::vector<Cue>& cues)
    {
        std::vector<int> firstFrames(cues.size(), -1);
        for (int frame = 1; frame <= std::ranges::max(cues, {}, &Cue::frame).frame; ++frame) {
            RunFrames();
            for (std::size_t i = 0; i < cues.size(); ++i) {
                if (firstFrames[i] < 0 && cues[i].holds())
                    firstFrames[i] = frame;
            }
        }
        for (std::size_t i = 0; i < cues.size(); ++i)
            EXPECT_EQ(firstFrames[i], cues[i].frame) << cues[i].what;
    }

    static void Pause() { Broadcast(Message::OnPauseGame); }
    static void Resume() { Broadcast(Message::OnResumeGame); }
    static int Stored(const char* key) { return CustomPlayerPrefs::GetInt(key); }
    static bool IsHittable(const Component& boss)
    {
        return boss.GetComponent<Target2D>()->IsCollisionEnabled();
    }

    // Holds once the run's score has been stored anew.
    static std::function<bool()> ScoreIsSaved()
    {
        CustomPlayerPrefs::SetString(PrefKey::SCORE, "000");
        return [] { return CustomPlayerPrefs::GetString(PrefKey::SCORE) != "000"; };
    }

    // The end of a stage begins with the removal of its bullets.
    bool IsStageEnding() const { return !bullets->IsLoadEnd(); }

    // How many enemy bullets are fired in the next `frames` frames.
    int CountFired(int frames)
    {
        std::size_t count = 0;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            count += bullets->FirstStageBulletsFiredIn(Time::Frame()).size();
            count += bullets->PatternBulletsFiredIn(Time::Frame()).size();
        }
        return static_cast<int>(count);
    }

    Ref<BossHP> gauge;
    Ref<WarningDirection> warning;
    Ref<BulletManager> bullets;
    Ref<Hero> hero;
};

} // namespace lf
