/*
 * Turns the enemy catalogue's XML into `EnemyInfo` records and back. Reading does not judge the
 * values: `FieldPlayer` asks each entry for `OutOfBounds` afterwards and leaves out those that
 * report a problem.
 */
#include "stage/waves/EnemyContainer.h"

#include "stage/waves/RecordList.h"

#include <fmt/core.h>

#include <cmath>

namespace lf {
namespace {

constexpr RecordList kDocument{.root = "StageCollection", .list = "EnemyInfos", .item = "EnemyInfo"};

// The entry is `auto&` so that `Read` can fill it and `Write` can pass it const; a field missing
// here is neither loaded nor saved.
constexpr auto kFields = [](auto& entry, auto visit) {
    visit("EnemyName", entry.EnemyName);
    visit("EnemyType", entry.EnemyType);
    visit("MovePattern", entry.MovePattern);
    visit("AttackPattern", entry.AttackPattern);
    visit("EnemyHP", entry.EnemyHP);
    visit("EnemySoul", entry.EnemySoul);
    visit("WaitAttackFrame", entry.WaitAttackFrame);
    visit("enemySize", entry.enemySize);
    visit("isClearScreen", entry.isClearScreen);
};

} // namespace

void EnemyInfo::Clear()
{
    *this = {};
    Index = "0";
    enemySize = 1;
}

std::optional<std::string> EnemyInfo::OutOfBounds() const
{
    if (auto problem = CountOutOfBounds("EnemyHP", EnemyHP, kMaxEnemyHP))
        return problem;
    if (auto problem = CountOutOfBounds("EnemySoul", EnemySoul, kMaxEnemySoul))
        return problem;
    if (auto problem = CountOutOfBounds("WaitAttackFrame", WaitAttackFrame, kMaxWaitAttackFrame))
        return problem;
    // NaN compares false with both bounds, so without the `isfinite` test it would count as within
    // them. 0 itself passes.
    if (!std::isfinite(enemySize) || enemySize < 0 || enemySize > kMaxEnemySize)
        return fmt::format("<enemySize> {} is outside 0 to {}", enemySize, kMaxEnemySize);
    return std::nullopt;
}

EnemyContainer EnemyContainer::FromXml(std::string_view document)
{
    return {kDocument.Read<EnemyInfo>(document, kFields)};
}

std::string EnemyContainer::ToXml() const
{
    return kDocument.Write(EnemyInfos, kFields);
}

} // namespace lf
