#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace lf {

class Label;

// The line on an editor screen that tells the designer what the last action did, a refusal with its
// reason or what was done, until the next action. The log gets the whole line; the screen shows as
// much as fits in `width`.
struct ToolMessage {
    Ref<Label> label;
    float width = 0;

    template <class... Args>
    void Refuse(fmt::format_string<Args...> format, Args&&... args)
    {
        Say(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Done(fmt::format_string<Args...> format, Args&&... args)
    {
        Say(Log::Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    // For a write that should have worked: an error line.
    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args)
    {
        Say(Log::Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Logs the line and shows it.
    void Say(Log::Level level, std::string text);
    // Shows a line that has been logged already, in other words.
    void Show(std::string text);
    // Runs `step` and shows the last warning or error that it logged; false if it logged none.
    bool ShowWhatIsLogged(const std::function<void()>& step);
};

} // namespace lf
