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

    // Bounds that no designed stage comes near. Past them a wave means nothing playable: a wave that
    // takes its own enemies off the field by the dozen, or a stage that waits for hours.
    static constexpr int kMaxSpawnCount = 100;
    static constexpr int kMaxWaitFrame = 600;
    static constexpr int kMaxNextSpawnFrame = 3'600;

    // Why the game leaves this wave out though it reads (a count or wait outside the bounds above), or
    // nothing when it plays.
    std::optional<std::string> OutOfBounds() const;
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
