/*
 * Plays one run of the game and gathers what came of it in a report. Run listens for logged errors
 * and hands over to a Runner, which checks the options, loads the first scene, steps until a quit
 * is requested and then fills in the totals. A step calls the instruments, advances the engine,
 * calls the instruments again and records the frame, and only then draws, takes shots and decides
 * whether to stop. A shot that cannot be saved or a scene never reached is logged, and so lands in
 * the report without ending the run.
 */
#include "playtest/Playtest.h"

#include "engine/Engine.h"
#include "engine/graphics/Display.h"
#include "engine/host/WindowLoop.h"
#include "playtest/Digest.h"
#include "playtest/Instruments.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace lf::playtest {
namespace {

template <class Work>
int MicrosecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1));
}

// 0 for no limit.
int FrameLimit(const Options& options)
{
    // With `until` or a window, `frames` may be 0 and the run then has no limit, even if shots are
    // listed.
    if (options.frames > 0 || !options.until.empty() || options.window)
        return options.frames;
    if (options.shots.empty())
        throw std::runtime_error("say when to stop: --frames, --until, --shot or --window");
    // Shots at frames 30 and 120, with nothing else to end the run, give a limit of 120.
    return std::ranges::max(options.shots, {}, &Shot::frame).frame;
}

// One run, from the making of its engine to the end of it.
class Runner : public Referable {
public:
    // Members are built in the order of their declaration, so the instruments come before the
    // engine, and a constructor of theirs that throws does so before an engine exists.
    Runner(const Options& options, Report& report)
        : m_options(options), m_report(report), m_instruments(MakeInstruments(options)),
          m_engine({.storeFolder = options.storeFolder,
                    .seed = options.seed,
                    .audio = options.window ? AudioOutput::Speakers : AudioOutput::None})
    {
    }

    void Run(void (*registerScenes)(World&))
    {
        registerScenes(m_engine.world);
        Prepare();
        LoadFirstScene();
        if (m_options.window) {
            RunWindowLoop(
                m_engine, *m_display, [this] { Step(); }, [this] { Draw(); });
        } else {
            while (!m_engine.world.IsQuitRequested())
                Step();
        }
        Conclude();
    }

private:
    void Prepare()
    {
        // Both names are checked before anything loads, so a misspelt `until` fails at once
        // instead of running on for a scene that cannot come.
        RequireScene(m_options.FirstScene());
        if (!m_options.until.empty())
            RequireScene(m_options.until);
        m_frameLimit = FrameLimit(m_options);
        if (!m_options.traceFile.empty()) {
            m_trace.open(m_options.traceFile);
            if (!m_trace)
                throw std::runtime_error("cannot write " + m_options.traceFile);
        }
        // A window takes precedence over drawing off screen. With no window, `draw` or shots there
        // is no display at all, and Draw and TakeShot may be called only under these same
        // conditions.
        if (m_options.window)
            m_display.emplace(Display::Options{.title = "Lanternfall playtest",
                                               .width = m_options.drawWidth,
                                               .height = m_options.drawHeight,
                                               .waitsForRefresh = true});
        else if (m_options.draw || !m_options.shots.empty())
            m_display.emplace(Display::Options{
                .width = m_options.drawWidth, .height = m_options.drawHeight, .isOffscreen = true});
    }

    void RequireScene(const std::string& name) const
    {
        if (!m_engine.world.HasScene(name)) {
            throw std::runtime_error(fmt::format("there is no scene \"{}\"; the scenes are: {}", name,
                                                 fmt::join(m_engine.world.SceneNames(), ", ")));
        }
    }

    void LoadFirstScene()
    {
        // Subscribed before the load, so the first scene is in the report too.
        m_engine.world.sceneLoaded.Subscribe(*this, &Runner::OnSceneLoaded);

        for (const auto& instrument : m_instruments)
            instrument->BeforeFirstScene(m_engine);
        m_engine.world.LoadSceneNow(m_options.FirstScene());
        for (const auto& instrument : m_instruments)
            instrument->BeforeFirstFrame(m_engine);
    }

    void OnSceneLoaded(const std::string& name, int /*buildIndex*/)
    {
        // The test comes before the name is added: the first scene finds an empty list and never
        // counts as arrival. A run from "title" until "title" ends when that scene loads a second
        // time. Once set, the flag stays set.
        m_hasArrived |= !m_report.scenes.empty() && name == m_options.until;
        m_report.scenes.push_back(name);
    }

    void Step()
    {
        const int frame = ++m_report.frames;
        for (const auto& instrument : m_instruments)
            instrument->BeforeFrame(m_engine, frame);
        // Only the engine's step is timed; the instruments' work stays out of the figure.
        m_stepTimes.push_back(MicrosecondsOf([this] { m_engine.Step(); }));
        Record(frame);

        // With a window, RunWindowLoop is given Draw as a callback of its own.
        if (m_options.draw && !m_options.window)
            Draw();
        for (const Shot& shot : m_options.shots) {
            if (shot.frame == frame)
                TakeShot(shot.file);
        }
        // Comes after the shots, so those of the last frame are still taken. Frames count from 1,
        // so a limit of 0 never matches.
        if (frame == m_frameLimit || m_hasArrived)
            m_engine.world.RequestQuit();
    }

    void Record(int frame)
    {
        m_engine.world.CollectActiveObjects(m_active);
        nlohmann::ordered_json state = {{"frame", frame}, {"scene", m_engine.world.SceneName()}};
        for (const auto& instrument : m_instruments)
            instrument->AfterFrame(m_engine, m_active, state, m_report.peak);
        // The digest and the trace get the same line, so whatever an instrument adds to `state`
        // changes both.
        const std::string line = state.dump();
        m_digest.AddFrame(m_active, line);
        if (m_trace.is_open())
            m_trace << line << '\n';
    }

    void Draw()
    {
        m_drawTimes.push_back(MicrosecondsOf([this] {
            m_display->Draw();
            m_display->Finish();
        }));
        m_display->Present();
        CountDrawCalls();
    }

    void TakeShot(const std::string& file)
    {
        // A shot draws the frame again for itself and is left out of the draw times.
        m_display->Draw();
        CountDrawCalls();
        try {
            m_display->SavePng(file);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
        }
    }

    void CountDrawCalls()
    {
        m_report.peak.drawCalls = std::max(m_report.peak.drawCalls, m_display->DrawCalls());
        m_report.peak.textureBytes =
            std::max(m_report.peak.textureBytes, static_cast<std::int64_t>(m_display->TextureBytes()));
    }

    void Conclude()
    {
        if (!m_options.until.empty() && !m_hasArrived)
            Log::Error("the scene \"{}\" was not reached in {} frames", m_options.until, m_report.frames);
        // A shot for frame 500 in a run that ended at frame 300 is reported here.
        for (const Shot& shot : m_options.shots) {
            if (shot.frame > m_report.frames)
                Log::Error("the run ended before frame {}, so {} was not written", shot.frame, shot.file);
        }
        // Flushing pushes out the buffered lines, and the stream also remembers earlier failures,
        // so this one test covers the whole trace.
        if (m_trace.is_open() && !m_trace.flush())
            Log::Error("cannot write {}", m_options.traceFile);

        m_report.digest = m_digest.Value();
        m_report.settingsJson = m_engine.settings.ToJson();
        // The lists are moved away, so no frame may be timed after this.
        m_report.step = Timing::Of(std::move(m_stepTimes));
        m_report.draw = Timing::Of(std::move(m_drawTimes));
    }

    const Options& m_options;
    Report& m_report;
    // Members go in reverse order, so the engine is destroyed before the display and the
    // instruments.
    std::vector<std::unique_ptr<Instrument>> m_instruments;
    std::optional<Display> m_display;
    Engine m_engine;

    int m_frameLimit = 0;
    bool m_hasArrived = false;
    std::ofstream m_trace;
    Digest m_digest;
    std::vector<const GameObject*> m_active; // kept for its room
    std::vector<int> m_stepTimes;
    std::vector<int> m_drawTimes;
};

} // namespace

const std::string& Options::FirstScene() const
{
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string kPlayScene = "gameScene";
    return pattern.empty() ? scene : kPlayScene;
}

Report Run(const Options& options, void (*registerScenes)(World&))
{
    Report report;
    // It outlives the runner, so errors in tearing the last scene down count too.
    const Log::Listener errorCollector([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            report.errors.emplace_back(line);
    });
    // The runner is a temporary and is gone at the end of this statement, while the collector
    // still listens.
    Runner(options, report).Run(registerScenes);
    return report;
}

} // namespace lf::playtest
