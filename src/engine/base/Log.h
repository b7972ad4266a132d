#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The game's log, on standard error. An error line means that something is broken: tests and
// `playtest` fail on one.
namespace lf::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, format, fmt::make_format_args(args...));
}

// Lines below this level are not printed; the default is `Warning`.
void SetLevel(Level level);
bool IsPrinted(Level level);

// Hears every line, printed or not, for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback m_callback;
};

} // namespace lf::Log
