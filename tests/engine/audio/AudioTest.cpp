/*
 * Plays a generated sine tone through audio sources and checks the result in three settings: by
 * the game clock without listening, with no sound device to open, and by measuring the samples
 * that the loopback device renders. Pitch is measured by counting rises through zero, volume by
 * the peak. The loopback tests pull the sound themselves, so how they mix game frames and
 * rendering decides what is heard. One group advances both together, while the restart tests
 * render alone to place a restart within a cycle.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr int kToneHertz = 440;
// Holds 880 whole cycles, so the end of the tone joins its start without a jump when it loops. In
// game time it lasts 120 frames.
constexpr int kToneSeconds = 2;

// Builds a 16-bit PCM file in memory. Every size in the header follows from the channel count, so
// mono and stereo tones last equally long.
std::string ToneAsWav(int channels)
{
    const int frameBytes = 2 * channels;
    const int dataBytes = kRate * kToneSeconds * frameBytes;
    std::string wav;
    // Appends the lowest bytes first, as the format wants. Negative samples work too, because the
    // shift keeps their two's complement bits.
    const auto put = [&](int value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            wav += static_cast<char>(value >> 8 * byte);
    };
    wav += "RIFF";
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, bytes] : {std::pair{16, 4},
                                       {1, 2},
                                       {channels, 2},
                                       {kRate, 4},
                                       {kRate * frameBytes, 4},
                                       {frameBytes, 2},
                                       {16, 2}})
        put(value, bytes);
    wav += "data";
    put(dataBytes, 4);
    // Counts single samples, not frames. The whole-number division i / channels gives both
    // channels of a stereo frame the same value.
    for (int i = 0; i < dataBytes / 2; ++i)
        put(static_cast<int>(12000 * std::sin(2 * M_PI * kToneHertz * (i / channels) / kRate)), 2);
    return wav;
}

// How often the wave rises through zero: once a cycle.
int Rises(const std::vector<float>& samples)
{
    int rises = 0;
    // A sample of exactly zero counts as risen, so a step from below zero to zero and on upwards
    // is counted once.
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises;
}

// Like the game's sounds: stereo when streamed, otherwise mono.
AudioSource& AddTone(const Engine& engine, bool isStreamed = false)
{
    // The clip must be registered before the source is made, since a source looks for its clip
    // when it is created.
    const std::string path = engine.storeFolder.PathOf("tone.wav");
    WriteFileAtomically(path, ToneAsWav(isStreamed ? 2 : 1));
    AudioClip::Register("tone", path, isStreamed);
    return NewObject("Tone").AddComponent<AudioSource>("tone");
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, PlayingFollowsTheGameClock)
{
    AudioSource& source = AddTone(engine);
    // Counts the frames until the source falls silent, running them as it goes.
    const auto framesLeft = [&] { return RunUntil([&] { return !source.IsPlaying(); }); };

    // Without the restart 70 of the 120 frames would be left.
    source.Play();
    RunFrames(50);
    source.Play();
    EXPECT_EQ(framesLeft(), 120) << "playing again restarts";

    // 20 frames before the pause and 40 after it leave 60 of 120, which take 30 at double pitch.
    // The 500 paused frames must not count.
    source.Play();
    RunFrames(20);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFrames(500);
    source.Play();
    RunFrames(40);
    source.SetPitch(2);
    EXPECT_EQ(framesLeft(), 30) << "a pause keeps the place, and the rest goes twice as fast";

    source.loop = true;
    source.Play();
    RunFrames(500);
    EXPECT_TRUE(source.IsPlaying());
    // A source on an inactive object refuses to play, even when it loops.
    source.gameObject.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, AMissingClipNamesItsFileAndNeverPlays)
{
    auto& source = NewObject("Ghost").AddComponent<AudioSource>("music/nothing");
    EXPECT_TRUE(TakeError("music/nothing.ogg"));
    // A looping sound would never end by itself, so a false answer means that it did not start.
    source.loop = true;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

// In a process of its own, because the sound library reads its environment only once.
TEST(AudioDeviceDeathTest, WithoutADeviceTheGamePlaysOnSilently)
{
    // In this style the child runs the test binary anew instead of forking the running one, so no
    // earlier test has already loaded the sound library there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        // Has to be set before the engine opens the device.
        setenv("ALSOFT_DRIVERS", "none-at-all", true);
        Engine engine({.audio = AudioOutput::Speakers});
        AudioSource& source = AddTone(engine);
        source.Play();
        engine.Step();
        return source.IsPlaying();
    };
    // The exit code carries the answer out of the child process, and the text is looked for in
    // what it wrote to its error stream.
    EXPECT_EXIT(std::exit(play() ? 0 : 1), testing::ExitedWithCode(0), "no sound device");
}

// On a machine without a sound card ALSA and OpenAL Soft tell of every step that failed. A player sees
// only the game's own line, which says where their reasons are; the whole log has them. The machine is
// made soundless whatever it has: its ALSA configuration names no device.
TEST(AudioDeviceDeathTest, WithoutADeviceOnlyTheWholeLogHasTheSoundLibrariesWords)
{
    using testing::HasSubstr;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first matcher compares the whole output, so a single extra line from a library fails it.
    // The second looks for parts, as the libraries' wording varies.
    const std::pair<Log::Level, testing::Matcher<const std::string&>> cases[] = {
        {Log::Level::Warning,
         testing::Eq(std::string(
             "warning: no sound device can be opened, so the game is silent (--verbose shows why)\n"))},
        {Log::Level::Debug,
         testing::AllOf(HasSubstr("ALSA lib "), HasSubstr("AL lib: "),
                        HasSubstr("no sound device can be opened, so the game is silent\n"))},
    };
    for (const auto& [printed, said] : cases) {
        const auto start = [printed] {
            setenv("ALSOFT_DRIVERS", "alsa", true);
            setenv("ALSA_CONFIG_PATH", "/dev/null", true);
            // A log level set in the tester's own environment would change what OpenAL Soft
            // prints.
            unsetenv("ALSOFT_LOGLEVEL");
            Log::SetLevel(printed);
            const Engine engine({.audio = AudioOutput::Speakers});
        };
        // The engine is destroyed when start() returns, before the process exits, so output from
        // closing down is compared as well.
        EXPECT_EXIT((start(), std::exit(0)), testing::ExitedWithCode(0), said)
            << "printing from level " << static_cast<int>(printed);
    }
}

// The parameter says whether the clip is streamed.
class HeardAudioTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    struct Sound {
        float peak = 0;
        double hertz = 0;
    };

    HeardAudioTest() : EngineTest({.audio = AudioOutput::Loopback}) {}

    // Runs a game frame and renders a sixtieth of a second in turn, which keeps the game clock and
    // the mixer together. Each call uses up two frames more than it measures. One rise more or
    // less shifts the pitch by 60 / frames, or 4 Hz for 15 frames, which the tolerances allow for.
    Sound Listen(int frames)
    {
        std::vector<float> samples;
        // The mixer glides into every change, so the first frames are left out.
        for (int frame = -2; frame < frames; ++frame) {
            RunFrames();
            const std::vector<float> block = engine.audio.Render(kRate / 60);
            if (frame >= 0)
                samples.insert(samples.end(), block.begin(), block.end());
        }
        return {std::ranges::max(samples), Rises(samples) * 60.0 / frames};
    }

    // Initialised after the base class, whose engine it needs.
    AudioSource& source = AddTone(engine, GetParam());
};

TEST_P(HeardAudioTest, VolumePitchAndPauseAreHeard)
{
    source.Play();
    const Sound plain = Listen(15);
    EXPECT_GT(plain.peak, 0.1f);
    EXPECT_NEAR(plain.hertz, kToneHertz, 5);

    source.SetVolume(0.25f);
    source.SetPitch(1.5f);
    const Sound changed = Listen(15);
    EXPECT_NEAR(changed.peak / plain.peak, 0.25f, 0.02f);
    EXPECT_NEAR(changed.hertz, kToneHertz * 1.5, 5);

    source.SetPitch(1);
    source.Pause();
    // Longer than the whole tone, so a source that merely went quiet while playing on would have
    // nothing left to resume.
    EXPECT_LT(Listen(200).peak, 0.001f);

    // 42.5 of its 120 frames were played before the pause.
    source.Play();
    EXPECT_NEAR(Listen(70).hertz, kToneHertz, 5);
    // 77.5 frames were left. The last call used 72 and this one uses 7, so the tone has ended
    // before the silence is measured.
    Listen(5);
    EXPECT_LT(Listen(10).peak, 0.001f);
}

TEST_P(HeardAudioTest, ALoopHasNoGapSurvivesAStallAndEndsWithItsObject)
{
    source.loop = true;
    source.Play();
    // Five seconds cover two and a half rounds, so a gap at either seam would lower the count of
    // rises.
    EXPECT_NEAR(Listen(300).hertz, kToneHertz, 0.5);

    // Five seconds of sound are drawn without a single game frame, as when the game hangs, and the
    // loop must be found sounding afterwards.
    engine.audio.Render(5 * kRate);
    EXPECT_NEAR(Listen(60).hertz, kToneHertz, 2);

    Destroy(source.gameObject);
    EXPECT_LT(Listen(10).peak, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(WholeAndStreamed, HeardAudioTest, testing::Bool());

// Renders without running game frames, so whatever a restart does has to happen in the calls to
// the source and in the mixer.
class RestartedToneTest : public EngineTest {
protected:
    RestartedToneTest() : EngineTest({.audio = AudioOutput::Loopback}) {}

    // The next samples, with the last one heard before them in front, so that a jump between two
    // renders counts too.
    std::vector<float> Hear(int sampleCount)
    {
        std::vector<float> samples{m_last};
        const std::vector<float> block = engine.audio.Render(sampleCount);
        samples.insert(samples.end(), block.begin(), block.end());
        m_last = samples.back();
        return samples;
    }

    static float LargestStep(const std::vector<float>& samples)
    {
        float step = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }

    // Takes the absolute value twice: the projection finds the furthest sample on either side of
    // zero, which is still returned with its own sign.
    static float Peak(const std::vector<float>& samples)
    {
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    AudioSource& source = AddTone(engine);

private:
    float m_last = 0;
};

TEST_F(RestartedToneTest, ARestartFadesTheOldSoundOutInsteadOfJumping)
{
    constexpr int kFade = kRate / 100;
    source.Play();
    // The steepest step of a fresh tone, which is the measure for the restarts below.
    const float onset = LargestStep(Hear(kFade));
    EXPECT_GT(onset, 0.005f);

    // Near the crest, the trough and a fall through zero of the sine.
    for (const double cycles : {100.25, 180.75, 250.5}) {
        source.Play();
        // Stops one fade short, so that the next stretch, whose peak is taken, ends exactly at the
        // chosen point of the wave.
        Hear(static_cast<int>(std::lround(cycles * kRate / kToneHertz)) - kFade);
        const float before = Peak(Hear(kFade));
        source.Play();
        // While the old tone fades its slope adds to the new one's, but a cut would jump by the whole wave.
        EXPECT_LE(LargestStep(Hear(kFade)), 2 * onset) << "restarted after " << cycles << " cycles";
        // Were both tones still sounding, a shift of a quarter cycle would raise the peak to about
        // 1.4 times and a shift of half a cycle would cancel it.
        EXPECT_NEAR(Peak(Hear(kRate / 10)), before, 0.01f) << "one tone is heard, not two";
    }
}

TEST_F(RestartedToneTest, ARestartKeepsTheVolumeAndPitch)
{
    source.Play();
    const float plain = Peak(Hear(kRate / 10));
    source.SetVolume(0.5f);
    source.SetPitch(1.5f);
    Hear(kRate / 10);
    source.Play();
    // Lets the old tone fade out, so that the measurement hears the new one alone. The next second
    // lies within the 1.33 that the tone lasts at this pitch, and its rises are already a
    // frequency in hertz.
    Hear(kRate / 100);
    const std::vector<float> heard = Hear(kRate);
    EXPECT_NEAR(Peak(heard) / plain, 0.5f, 0.02f);
    EXPECT_NEAR(Rises(heard), kToneHertz * 1.5, 5);
}

TEST_F(RestartedToneTest, PauseResumeAndStopStillSilenceAndRestoreIt)
{
    source.loop = true;
    source.Play();
    const float plain = Peak(Hear(kRate / 10));
    source.Play();
    // A millisecond after the restart the old tone is still fading, so the pause has to silence
    // two sounds at once. The stop below is placed the same way.
    Hear(kRate / 1000);
    source.Pause();
    Hear(kRate / 100);
    EXPECT_LT(Peak(Hear(kRate / 2)), 0.001f);
    source.Play();
    EXPECT_NEAR(Peak(Hear(kRate / 10)), plain, 0.01f);
    source.Play();
    Hear(kRate / 1000);
    source.Stop();
    Hear(kRate / 100);
    // Three seconds outlast the tone, so a loop left running would be heard.
    EXPECT_LT(Peak(Hear(kRate * 3)), 0.001f) << "neither the looping tone nor its fading copy goes on";
    source.Play();
    EXPECT_NEAR(Peak(Hear(kRate / 10)), plain, 0.01f);
}

} // namespace
} // namespace lf
