/*
 * Turns a text of timed input lines into events and posts them when their frame comes. The
 * constructor reads the whole text up front and throws at the first line it cannot understand.
 * Pads are numbered only after that, because the lines may stand in any order of frames.
 * BeforeFrame removes what it posts, so an event goes out once.
 */
#include "playtest/InputScript.h"

#include "engine/Engine.h"
#include "engine/data/Numbers.h"

#include <sstream>

namespace lf::playtest {
namespace {

// Clear of the ids of real pads, which may be there too in a window.
constexpr int kFirstPad = 100;

bool IsAtEnd(std::istream& line)
{
    std::string extra;
    return !(line >> extra);
}

} // namespace

InputScript::InputScript(const std::string& text)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Without a '#', `find` returns npos and the whole line is kept. The cut comes before
        // parsing, so typed text cannot contain a '#'.
        const std::string command(Trim(line.substr(0, line.find('#'))));
        std::istringstream words(command);
        if (!command.empty() && !ParseLine(words))
            throw std::runtime_error(
                fmt::format("cannot understand line {} of the input: {}", number, command));
    }
    NumberPads();
}

void InputScript::BeforeFrame(Engine& engine, int frame)
{
    // Takes in events of earlier frames too, so one for a frame that was never asked for goes out
    // at the next call.
    const auto firstLater = m_events.upper_bound(frame);
    for (auto due = m_events.begin(); due != firstLater; due = m_events.erase(due))
        engine.input.Post(due->second);
}

bool InputScript::ParseLine(std::istream& line)
{
    int frame = 0;
    std::string verb;
    if (!(line >> frame >> verb) || frame < 0)
        return false;
    if (verb == "touch")
        return ParseTouch(frame, line);
    if (verb == "pad")
        return ParsePad(frame, line);
    if (verb == "type")
        return ParseText(frame, line);
    return ParseKey(frame, verb, line);
}

bool InputScript::ParseKey(int frame, const std::string& verb, std::istream& line)
{
    std::string name;
    // The name is the rest of the line, so it may contain spaces.
    std::getline(line >> std::ws, name);
    const std::optional<Key> key = KeyFromName(name);
    // A tap counts as both, and its press is stored before its release.
    const bool presses = verb == "press" || verb == "tap";
    const bool releases = verb == "release" || verb == "tap";
    if (key && presses)
        m_events.emplace(frame, KeyEvent{*key, true});
    if (key && releases)
        m_events.emplace(frame, KeyEvent{*key, false});
    return key && (presses || releases);
}

bool InputScript::ParseTouch(int frame, std::istream& line)
{
    using enum FingerEvent::Kind;
    static const std::map<std::string, FingerEvent::Kind> kKinds{{"down", Down}, {"move", Move}, {"up", Up}};

    std::string kind;
    int finger = 0;
    Vec2 place;
    if (!(line >> kind >> finger >> place.x >> place.y) || !kKinds.contains(kind))
        return false;
    // Stored before the check for extra words; a failure there makes the constructor throw, so no
    // half-read script is played.
    m_events.emplace(frame, FingerEvent{kKinds.at(kind), finger, place});
    return IsAtEnd(line);
}

bool InputScript::ParsePad(int frame, std::istream& line)
{
    std::string change;
    line >> change;
    if (change == "connect")
        m_events.emplace(frame, PadConnectEvent{});
    else if (change == "disconnect")
        m_events.emplace(frame, PadDisconnectEvent{});
    else
        return false;
    return IsAtEnd(line);
}

bool InputScript::ParseText(int frame, std::istream& line)
{
    std::string text;
    std::getline(line >> std::ws, text);
    m_events.emplace(frame, TextEvent{text});
    return !text.empty();
}

// Walks the events by frame and treats pads as a stack: two connects get 100 and 101, the next
// disconnect takes 101 and the one after it 100.
void InputScript::NumberPads()
{
    int nextPad = kFirstPad;
    for (auto& [frame, event] : m_events) {
        if (auto* arrival = std::get_if<PadConnectEvent>(&event))
            arrival->pad = nextPad++;
        else if (auto* departure = std::get_if<PadDisconnectEvent>(&event))
            departure->pad = nextPad > kFirstPad ? --nextPad : kFirstPad;
    }
}

} // namespace lf::playtest
