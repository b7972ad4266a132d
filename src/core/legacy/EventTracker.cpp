/*
 * Loads a timed list of spawn events from JSON text and spawns an object for each when its time
 * comes. `create` finds the text, `read` fills `eventDataList`, and `Update` walks it with
 * `currentTime`, which is the index of the next event and not a time. `read` appends in file order
 * without sorting, so a late event holds back the ones behind it.
 */
#include "core/legacy/EventTracker.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace lf {

void EventTracker::Start()
{
    create(stageFilename);
    currentTime = 0;
}

bool EventTracker::create(std::string_view fileName)
{
    const std::optional<std::string> text = FindText(fileName);
    if (!text) {
        Log::Warning("there is no event list \"{}\"", fileName);
        return false;
    }
    return read(*text, fileName);
}

// True means that the text held a list, even if every item in it was left out.
bool EventTracker::read(std::string_view text, std::string_view fileName)
{
    JsonValue root;
    try {
        root = JsonValue::Parse(text);
    } catch (const std::exception& error) {
        Log::Warning("the event list \"{}\" cannot be read: {}", fileName, error.what());
        return false;
    }
    if (!root.IsContainer()) {
        Log::Warning("the event list \"{}\" is not a list", fileName);
        return false;
    }
    // A bad item loses its events; a bad event only itself.
    for (const JsonValue& item : root.Items()) {
        std::int64_t time = 0;
        // Borrowed from `root`, which outlives the loop.
        const std::vector<JsonValue>* events = nullptr;
        try {
            time = item["time"].AsInt();
            events = &item["list"].Items();
        } catch (const std::exception& error) {
            Log::Warning("an item of \"{}\" is left out: {}", fileName, error.what());
            continue;
        }
        for (const JsonValue& event : *events) {
            try {
                // The event is built in full before it is added, so a missing field leaves no
                // partial entry.
                eventDataList.push_back({.time = time,
                                         .position = {event["x"].AsFloat(), event["y"].AsFloat()},
                                         .type = event["type"].Text()});
            } catch (const std::exception& error) {
                Log::Warning("an event of \"{}\" is left out: {}", fileName, error.what());
            }
        }
    }
    Log::Info("load ok");
    return true;
}

void EventTracker::Update()
{
    if (currentTime >= std::ssize(eventDataList))
        return;
    if (!enemyBase) {
        Log::Warning("the event tracker has nothing to spawn");
        // Jumping to the end gives the warning once and drops the remaining events.
        currentTime = static_cast<int>(eventDataList.size());
        return;
    }
    // Whole seconds, rounded down: at 3.9 `now` is 3, and an event at 4 still waits.
    const auto now = static_cast<std::int64_t>(std::trunc(Time::Now()));
    // Looping lets events that share a time, or are overdue, appear in the same frame.
    while (currentTime < std::ssize(eventDataList) && eventDataList[currentTime].time <= now) {
        const Vec2 place = eventDataList[currentTime].position;
        Instantiate(enemyBase, Vec3{place.x, place.y, 0});
        ++currentTime;
    }
}

} // namespace lf
