#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string_view>

namespace lf {

// A desktop store's achievements. This base is the client of a build that belongs to no store: it is
// never initialised and knows no achievement.
class StoreClient {
public:
    virtual ~StoreClient() = default;

    // The client that the engine owns.
    static StoreClient& Current();

    virtual bool IsInitialised() const { return false; }
    virtual std::optional<unsigned> ApplicationId() const { return std::nullopt; }
    // Nothing for a name that the store does not know.
    virtual std::optional<bool> IsAchieved(std::string_view /*name*/) const { return std::nullopt; }
    virtual void SetAchievement(std::string_view /*name*/) {}
    virtual void StoreStats() {}
    virtual void Shutdown() {}

    Event<> statsReceived;
    Event<> statsStored;
    Event<> achievementStored;
};

} // namespace lf
