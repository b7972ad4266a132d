/*
 * Runs the engine frame by frame for a test and keeps a record of what it logs. Errors go into a
 * second list as well, from which TakeError removes those a test expected; what is left when the
 * record is destroyed becomes a test failure.
 */
#include "support/EngineTest.h"

#include "scenes/Scenes.h"

#include <algorithm>

namespace lf {
namespace {

// The predicate keeps only a view, so the text must outlive it.
auto Containing(std::string_view text)
{
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

} // namespace

EngineTest::LogRecord::LogRecord()
    : listener([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error)
              unclaimedErrors.emplace_back(line);
      })
{
}

EngineTest::LogRecord::~LogRecord()
{
    if (!unclaimedErrors.empty())
        ADD_FAILURE() << unclaimedErrors.size() << " unexpected error(s), first: " << unclaimedErrors.front();
}

EngineTest::EngineTest(const EngineOptions& options) : engine(options)
{
    RegisterScenes(world);
}

EngineTest::~EngineTest() = default;

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        engine.Step();
}

// The condition is tested before each step, so one that already holds returns 0. With a limit of
// 60 it is tested 61 times and 60 frames run.
int EngineTest::RunUntil(const std::function<bool()>& condition, int limit)
{
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames == limit) {
            ADD_FAILURE() << "the condition did not come true in " << limit << " frames";
            break;
        }
        engine.Step();
    }
    return frames;
}

void EngineTest::TapAt(Vec2 place)
{
    FingerDown(place);
    FingerUp(place);
}

bool EngineTest::WasLogged(std::string_view text) const
{
    return std::ranges::any_of(m_log.lines, Containing(text));
}

// Counts lines, not occurrences: a line with the text twice counts once.
int EngineTest::TimesLogged(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(m_log.lines, Containing(text)));
}

bool EngineTest::TakeError(std::string_view text)
{
    return std::erase_if(m_log.unclaimedErrors, Containing(text)) > 0;
}

} // namespace lf
