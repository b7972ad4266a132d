#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <vector>

namespace lf {

// One spawn of the timed test list.
struct EventData {
    std::int64_t time = 0; // seconds from the start
    Vec2 position;
    std::string type; // as JSON text
};

// A development aid that makes copies of `enemyBase` at the places and seconds of a JSON list: items
// of {"time": seconds, "list": [{"type": any, "x": number, "y": number}, ...]}. Events wait behind
// the one before them, so the list should be in time order.
class EventTracker final : public Component {
public:
    Template enemyBase;
    std::string stageFilename = "StageData/001";

    // False, with a log line, when the resource is missing or is not a list. An event that cannot be
    // read is left out, and an item whose time or list cannot be read with all its events.
    bool create(std::string_view fileName);
    // The same for the text of such a resource, named `fileName` in the log.
    bool read(std::string_view text, std::string_view fileName);

    const std::vector<EventData>& Events() const { return eventDataList; }
    int NextEvent() const { return currentTime; }

private:
    void Start() override;
    void Update() override;

    std::vector<EventData> eventDataList;
    int currentTime = 0;
};

} // namespace lf
