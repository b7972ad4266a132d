#pragma once

#include <functional>
#include <string_view>

namespace lf {

class Display;
class Engine;

// `asset` is a picture file in the asset folder. Going without it is only a warning.
void SetWindowIcon(Display& display, std::string_view asset);

// Runs the game in real time with the real devices until the world is asked to quit. `step` advances
// the engine by one frame, and `draw` puts it on the display.
void RunWindowLoop(Engine& engine, Display& display, const std::function<void()>& step,
                   const std::function<void()>& draw);

} // namespace lf
