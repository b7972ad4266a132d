#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// One entry of the enemy catalogue. docs/stages.md explains the fields.
struct EnemyInfo {
    std::optional<std::string> Index;
    std::string EnemyName;
    int EnemyType = 0;
    int MovePattern = 0; // only for trying the enemy out: a wave brings its own path
    int AttackPattern = 0;
    int EnemyHP = 0;
    int EnemySoul = 0;
    int WaitAttackFrame = 0;
    float enemySize = 0;
    bool isClearScreen = false;

    // The values of a new entry in the editor.
    void Clear();
    bool operator==(const EnemyInfo&) const = default;
};

// The enemy catalogue and its XML document.
struct EnemyContainer {
    std::vector<EnemyInfo> EnemyInfos;

    // Throws if the document, or a value in it, cannot be read.
    static EnemyContainer FromXml(std::string_view document);
    std::string ToXml() const;
};

} // namespace lf
