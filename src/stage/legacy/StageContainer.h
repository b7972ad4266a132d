#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// One entry of the older, generated wave list: one enemy, then a wait.
struct StageInfo {
    std::string Index = "0";
    int EnemyType = 0;
    int MovePattern = 0;
    int AttackPattern = 0; // always 0: the older enemies bring their own attacks
    int NextSpawnTime = 0; // frames until the next entry

    void Clear() { *this = {}; }
    bool operator==(const StageInfo&) const = default;
};

// The older wave list and its XML document. Its root has the catalogue's name, so the list element is
// what tells the two apart: a document without one is not a wave list.
struct StageContainer {
    std::vector<StageInfo> StageInfos;

    // Throws if the document, or a value in it, cannot be read.
    static StageContainer FromXml(std::string_view document);
    std::string ToXml() const;
};

} // namespace lf
