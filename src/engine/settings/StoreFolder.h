#pragma once

#include "engine/data/Files.h"

#include <optional>

namespace lf {

// The folder that holds what the game keeps about its player.
class StoreFolder {
public:
    // An empty path makes a throw-away folder.
    explicit StoreFolder(std::string path);

    // The place that the system gives the game; empty, with a warning, if it gives none.
    static std::string UserDefault();

    const std::string& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path + '/' + std::string(name); }

private:
    std::optional<TemporaryFolder> m_throwAway;
    std::string m_path;
};

} // namespace lf
