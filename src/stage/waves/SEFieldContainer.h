#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// One wave: a run of like enemies on one path. docs/stages.md explains the fields.
struct SEFieldInfo {
    std::optional<std::string> Index;
    std::string EnemyName;
    int SpawnCount = 0;
    int WaitFrame = 0;
    int MoveType = 0;
    int NextSpawnFrame = 0;
    bool IsStopSpawn = false;
    bool IsSameTimeSpawn = false;

    bool operator==(const SEFieldInfo&) const = default;
};

// A stage's wave list and its XML document.
struct SEFieldContainer {
    std::vector<SEFieldInfo> SEFieldInfos;

    // Throws if the document, or a value in it, cannot be read.
    static SEFieldContainer FromXml(std::string_view document);
    std::string ToXml() const;
};

} // namespace lf
