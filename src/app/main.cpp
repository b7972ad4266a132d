/*
 * Reads the command line, then builds the window, the engine and the title scene and hands them to
 * the window loop. Errors thrown on the way end up in `main`, which logs them and returns a
 * failure code.
 */
#include "engine/Engine.h"
#include "engine/graphics/Display.h"
#include "engine/host/WindowLoop.h"
#include "scenes/Scenes.h"

#include <CLI/CLI.hpp>

#include <random>

namespace lf {
namespace {

struct Flags {
    bool isFullscreen = false;
    bool isVerbose = false;
    std::string storeFolder;
};

void Play(const Flags& flags)
{
    if (flags.isVerbose)
        Log::SetLevel(Log::Level::Debug);

    // Made before the engine, so it is destroyed after it.
    Display display({.title = "Lanternfall", .isFullscreen = flags.isFullscreen, .waitsForRefresh = true});
    SetWindowIcon(display, "icon.png");

    Engine engine({
        .storeFolder = flags.storeFolder.empty() ? StoreFolder::UserDefault() : flags.storeFolder,
        .seed = std::random_device()(),
        .audio = AudioOutput::Speakers,
    });
    RegisterScenes(engine.world);
    engine.world.LoadSceneNow("title");

    // Both lambdas hold references to locals of `Play`, so they must not outlive this call.
    const auto step = [&] { engine.Step(); };
    const auto draw = [&] {
        display.Draw();
        display.Present();
    };
    RunWindowLoop(engine, display, step, draw);
}

} // namespace
} // namespace lf

int main(int argc, char** argv)
{
    lf::Flags flags;
    CLI::App app("Lanternfall, a bullet-hell shoot-'em-up.", "lanternfall");
    app.add_flag("--fullscreen", flags.isFullscreen, "Start in full screen (F11 or Alt+Enter switches)");
    app.add_option("--store", flags.storeFolder, "Keep settings and scores in this folder")->type_name("DIR");
    app.add_flag("--verbose", flags.isVerbose, "Print the whole log");
    app.set_version_flag("--version", "Lanternfall " LANTERNFALL_VERSION);
    // This macro returns from `main` by itself on a bad argument, and also for `--help` and
    // `--version`, so no window opens then.
    CLI11_PARSE(app, argc, argv);

    try {
        lf::Play(flags);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        lf::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
