/*
 * Formats each line once, prints it if its level is high enough, then passes it to every
 * registered listener.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace lf::Log {
namespace {

Level g_printedLevel = Level::Warning;
// Points into the living listeners, which cannot be copied, so each address holds until its
// destructor erases it.
std::vector<const Listener::Callback*> g_listeners;

void Print(Level level, std::string_view line)
{
    static spdlog::logger logger = [] {
        spdlog::logger made("lanternfall", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        made.set_level(spdlog::level::debug);
        // The level is lowered to debug because spdlog starts at info and would drop debug lines
        // that `Write` had let through.
        return made;
    }();
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], line);
}

} // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args)
{
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());
    if (level >= g_printedLevel)
        Print(level, line);
    // The line views a local buffer, so a callback that keeps it must copy it. Callbacks must not
    // create or destroy listeners, as that would change the list during the walk.
    for (const Listener::Callback* listener : g_listeners)
        (*listener)(level, line);
}

void SetLevel(Level level)
{
    g_printedLevel = level;
}

bool IsPrinted(Level level)
{
    return level >= g_printedLevel;
}

Listener::Listener(Callback callback) : m_callback(std::move(callback))
{
    g_listeners.push_back(&m_callback);
}

Listener::~Listener()
{
    std::erase(g_listeners, &m_callback);
}

} // namespace lf::Log
