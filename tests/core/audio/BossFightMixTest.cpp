#include "bosses/BossTest.h"
#include "core/audio/BGMPlayer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Random.h"

#include <cmath>

namespace lf {
namespace {

constexpr int kBlock = AudioDevice::kLoopbackRate / 60; // one frame of sound
constexpr double kSilence = -90;                        // dBFS

struct Mix {
    std::vector<float> samples;
    int fight = 0; // the first frame of the normal form's fight
    int fade = 0;  // the frame in which the normal form died
    int awake = 0; // the first frame of the boss music
};

// A minute of the tiger's fight as the loopback mixer hears it, with the stage music running from the
// warning: the warning, the normal form under the hero's constant fire, a pause, the normal form's death
// with the fade into the boss music, and the awakened form. The ship takes no hits.
class BossFightMixTest : public BossTest {
protected:
    static constexpr int kFrames = 3600;
    static constexpr int kPauseAt = 1500, kPauseFrames = 120, kNormalDiesAt = 2100;

    BossFightMixTest() : BossTest({.audio = AudioOutput::Loopback}) {}

    Mix Fight(bool music, bool effects)
    {
        settings.SetInt(PrefKey::OPTION_BGM, music ? 0 : 1);
        settings.SetInt(PrefKey::OPTION_SFX, effects ? 0 : 1);
        StartWarning(kTiger);
        const Ref<BGMPlayer> player = Find<BGMPlayer>("BGMPlayer");
        player->StartBGM(); // as the stage's opening does
        hero->GetComponent<Target2D>()->EnableCollision(false);
        Random::Seed(1); // the mixes are to sum exactly

        Mix mix;
        const auto listen = [&] {
            RunFrames();
            const std::vector<float> block = engine.audio.Render(kBlock);
            mix.samples.insert(mix.samples.end(), block.begin(), block.end());
        };
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (frame == kPauseAt)
                Pause();
            else if (frame == kPauseAt + kPauseFrames)
                Resume();
            if (frame == kNormalDiesAt) {
                for (; !gauge->IsDead() && frame < kFrames; ++frame) {
                    gauge->SetBossHpGauge(1e6f);
                    listen();
                }
                mix.fade = frame;
            }
            listen();
            if (!mix.fight && !warning->isStart)
                mix.fight = frame;
            if (!mix.awake && player->IsPlayBossBGM())
                mix.awake = frame;
        }
        return mix;
    }
};

// RMS in dBFS of the frames from `from` up to `to`, which count from 1.
double Level(const Mix& mix, int from, int to)
{
    double sum = 0;
    for (std::size_t i = (from - 1) * kBlock; i < static_cast<std::size_t>((to - 1) * kBlock); ++i)
        sum += mix.samples[i] * mix.samples[i];
    return 10 * std::log10(sum / ((to - from) * kBlock) + 1e-30);
}

TEST_F(BossFightMixTest, TheMusicStaysAudibleUnderTheEffectsAndNothingClips)
{
    // The music-only mix comes first: a process's first fight draws its cosmetic chances differently,
    // which only the effects can be heard to follow.
    const Mix music = Fight(true, false);
    const Mix effects = Fight(false, true);
    const Mix both = Fight(true, true);
    ASSERT_GT(both.fight, 0);
    ASSERT_GT(both.awake, both.fade);

    float peak = 0, rest = 0;
    for (std::size_t i = 0; i < both.samples.size(); ++i) {
        peak = std::max(peak, std::abs(both.samples[i]));
        rest = std::max(rest, std::abs(both.samples[i] - music.samples[i] - effects.samples[i]));
    }
    EXPECT_LT(peak, 0.9f) << "a clip, or too little headroom for a busier fight";
    EXPECT_LT(rest, 1e-4f) << "each option takes away its own part of the mix and nothing else";
    EXPECT_GT(Level(effects, both.fight, kPauseAt), -40) << "the effects are heard";

    // Every second in which the music plays at full volume.
    int seconds = 0;
    for (const auto& [from, to] :
         {std::pair{1, kPauseAt}, {kPauseAt + kPauseFrames + 10, both.fade}, {both.awake + 10, kFrames}}) {
        for (int at = from; at + 60 <= to; at += 60, ++seconds)
            EXPECT_GT(Level(music, at, at + 60), Level(effects, at, at + 60) - 6)
                << "drowned at frame " << at;
    }
    EXPECT_GE(seconds, 50);
    EXPECT_GT(Level(music, 1, kFrames), Level(effects, 1, kFrames) + 3) << "over the minute";
    // The hero's shots and their hits never stop while the normal form is fought.
    EXPECT_LT(Level(effects, both.fight, kPauseAt), Level(music, both.fight, kPauseAt) - 6)
        << "constant fire";
}

TEST_F(BossFightMixTest, PauseHoldsTheMusicAndTheNormalFormsDeathFadesItIntoTheBossMusic)
{
    const Mix mix = Fight(true, true);
    const int resume = kPauseAt + kPauseFrames;
    const double stageMusic = Level(mix, mix.fight, kPauseAt);
    // A few frames for the mixer to glide and for the shots that were sounding to end.
    EXPECT_LT(Level(mix, kPauseAt + 10, resume), kSilence) << "the game holds still";
    EXPECT_NEAR(Level(mix, resume + 3, resume + 123), stageMusic, 3) << "resumed";

    // The explosions would cover the fade.
    const Mix music = Fight(true, false);
    const double stageMusicAlone = Level(music, music.fight, kPauseAt);
    ASSERT_GT(music.awake, music.fade + 150);
    EXPECT_NEAR(Level(music, music.fade - 60, music.fade), stageMusicAlone, 3);
    EXPECT_LT(Level(music, music.fade + 150, music.awake), stageMusicAlone - 8) << "faded";
    EXPECT_NEAR(Level(music, music.awake + 10, kFrames), stageMusicAlone, 3)
        << "the boss music comes in as loud";
}

} // namespace
} // namespace lf
