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

    // Bounds that no designed stage comes near. Past them an entry means nothing playable: a kill that
    // frees millions of souls in one frame, or a puppet too small or too large to see.
    static constexpr int kMaxEnemyHP = 1'000'000;
    static constexpr int kMaxEnemySoul = 1'000;
    static constexpr int kMaxWaitAttackFrame = 36'000;
    static constexpr float kMaxEnemySize = 10;

    // The values of a new entry in the editor.
    void Clear();
    // Why the game leaves this entry out though it reads (a count or size outside the bounds above,
    // or a size that is not a number), or nothing when it plays.
    std::optional<std::string> OutOfBounds() const;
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
