#include "stage/tools/ToolMessage.h"

#include "engine/graphics/Renderer.h"
#include "engine/ui/Label.h"

#include <optional>

namespace lf {

void ToolMessage::Say(Log::Level level, std::string text)
{
    Log::Write(level, "{}", fmt::make_format_args(text));
    Show(std::move(text));
}

void ToolMessage::Show(std::string text)
{
    if (label)
        label->text = width > 0 ? CutToWidth(text, label->style, width) : std::move(text);
}

void ToolMessage::ShowWhatIsLogged(const std::function<void()>& step,
                                   const std::function<std::string()>& done)
{
    std::optional<std::string> problem;
    {
        const Log::Listener listener([&](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning)
                problem = std::string(line);
        });
        step();
    }
    if (problem)
        Show(std::move(*problem));
    else
        Say(Log::Level::Info, done());
}

} // namespace lf
