#include "stage/tools/ToolMessage.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <optional>

namespace lf {
namespace {

// A long name or text that the line quotes gives way first, so that the reason after it still shows.
std::string FitLine(std::string text, const TextStyle& style, float width)
{
    std::size_t start = text.npos, length = 0;
    for (std::size_t open = text.find('"'); open != text.npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == text.npos)
            break;
        if (close - open - 1 > length)
            start = open + 1, length = close - open - 1;
        open = text.find('"', close + 1);
    }
    TextStyle plain = style;
    plain.isRich = false;
    plain.wrapWidth = 0;
    const auto widthOf = [&](std::string_view part) { return LayOutText(part, plain).bounds.width; };
    if (start != text.npos) {
        const float excess = widthOf(text) - width;
        const std::string_view quoted = std::string_view(text).substr(start, length);
        if (excess > 0)
            text.replace(start, length, CutToWidth(quoted, plain, std::max(widthOf(quoted) - excess, 0.f)));
    }
    return CutToWidth(text, plain, width);
}

} // namespace

void ToolMessage::Say(Log::Level level, std::string text)
{
    Log::Write(level, "{}", fmt::make_format_args(text));
    Show(std::move(text));
}

void ToolMessage::Show(std::string text)
{
    if (label)
        label->text = width > 0 ? FitLine(std::move(text), label->style, width) : std::move(text);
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
