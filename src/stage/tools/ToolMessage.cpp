#include "stage/tools/ToolMessage.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "stage/tools/ToolDocuments.h"

#include <algorithm>
#include <optional>

namespace lf {
namespace {

// The documents all live in the store folder, so on the screen a file's name says which one is meant;
// the log keeps the whole path.
std::string WithoutStoreFolder(std::string text)
{
    const std::string folder = ToolDataPath("").string();
    for (std::size_t at = text.find(folder); !folder.empty() && at != text.npos; at = text.find(folder, at))
        text.erase(at, folder.size());
    return text;
}

// The reason for a refusal or failure comes last, after what failed: "… cannot be written: cannot write
// Enemies.xml: Operation not permitted". So that it always shows, a long name or text that the line
// quotes gives way first, then the middle of the line, between what failed and the reason.
std::string FitLine(std::string text, const TextStyle& style, float width)
{
    TextStyle plain = style;
    plain.isRich = false;
    plain.wrapWidth = 0;
    const auto widthOf = [&](std::string_view part) { return LayOutText(part, plain).bounds.width; };
    if (widthOf(text) <= width)
        return text;

    std::size_t start = text.npos, length = 0;
    for (std::size_t open = text.find('"'); open != text.npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == text.npos)
            break;
        if (close - open - 1 > length)
            start = open + 1, length = close - open - 1;
        open = text.find('"', close + 1);
    }
    if (start != text.npos) {
        const float excess = widthOf(text) - width;
        const std::string_view quoted = std::string_view(text).substr(start, length);
        text.replace(start, length, CutToWidth(quoted, plain, std::max(widthOf(quoted) - excess, 0.f)));
    }

    constexpr std::string_view kSeparator = ": ";
    if (const std::size_t head = text.find(kSeparator); head != text.npos) {
        const std::string_view what = std::string_view(text).substr(0, head + kSeparator.size());
        // What failed keeps at least a third of the line; the rest keeps its end.
        if (const float room = width - widthOf(what); room >= width / 3)
            return std::string(what) +
                   CutToWidth(std::string_view(text).substr(what.size()), plain, room, true);
    }
    return CutToWidth(text, plain, width, true);
}

} // namespace

void ToolMessage::Say(Log::Level level, std::string text)
{
    Log::Write(level, "{}", fmt::make_format_args(text));
    Show(std::move(text));
}

void ToolMessage::Show(std::string text)
{
    if (!label)
        return;
    text = WithoutStoreFolder(std::move(text));
    label->text = width > 0 ? FitLine(std::move(text), label->style, width) : std::move(text);
}

bool ToolMessage::ShowWhatIsLogged(const std::function<void()>& step)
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
    return problem.has_value();
}

} // namespace lf
