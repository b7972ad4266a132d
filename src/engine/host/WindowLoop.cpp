/*
 * Runs the real-time loop: the pacer says how long to sleep and how many steps are due, each step
 * gets freshly polled input, and one picture follows.
 */
#include "engine/host/WindowLoop.h"

#include "engine/Engine.h"
#include "engine/base/AssetPath.h"
#include "engine/graphics/Display.h"
#include "engine/host/Devices.h"
#include "engine/host/FramePacer.h"

#include <SDL_image.h>

#include <chrono>
#include <thread>

namespace lf {
namespace {

using Duration = std::chrono::duration<double>;

// A steady clock, so that setting the system's time cannot make the game stall or leap.
double WallClock()
{
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Asked anew each frame: the window may have moved to another monitor.
double RefreshRate(const Display& display)
{
    // Zeroed, so that a failed query gives a rate of 0, which the pacer takes as unknown.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(display.Window()), &mode);
    return mode.refresh_rate;
}

} // namespace

void SetWindowIcon(Display& display, std::string_view asset)
{
    const std::string path = AssetPath(asset);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(path.c_str()),
                                                                        SDL_FreeSurface);
    // SDL copies the image, so the surface may be freed on return.
    if (icon)
        SDL_SetWindowIcon(display.Window(), icon.get());
    else
        Log::Warning("cannot load the icon {}: {}", path, SDL_GetError());
}

void RunWindowLoop(Engine& engine, Display& display, const std::function<void()>& step,
                   const std::function<void()>& draw)
{
    const World& world = engine.world;
    Devices devices(engine, display);
    FramePacer pacer(WallClock());
    while (!world.IsQuitRequested()) {
        const FramePacer::Plan plan =
            pacer.Next(WallClock(), world.clock.targetFrameRate, RefreshRate(display));
        std::this_thread::sleep_for(Duration(plan.wait));
        // Quitting is checked before each step, so a request also cuts short a run of catch-up
        // steps.
        for (int i = 0; i < plan.steps && !world.IsQuitRequested(); ++i) {
            devices.Poll();
            step();
        }
        draw();
    }
}

} // namespace lf
