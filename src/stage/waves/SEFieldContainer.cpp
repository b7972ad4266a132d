/*
 * Reads and writes a stage's wave list as XML through the shared `RecordList`, with one field list
 * for both directions.
 */
#include "stage/waves/SEFieldContainer.h"

#include "stage/waves/RecordList.h"

namespace lf {
namespace {

constexpr RecordList kDocument{.root = "FieldCollection", .list = "SEFieldInfos", .item = "SEFieldInfo"};

// A field left out here would be lost without an error, neither read nor written. `Index` is
// absent because `RecordList` handles it.
constexpr auto kFields = [](auto& entry, auto visit) {
    visit("EnemyName", entry.EnemyName);
    visit("SpawnCount", entry.SpawnCount);
    visit("WaitFrame", entry.WaitFrame);
    visit("MoveType", entry.MoveType);
    visit("NextSpawnFrame", entry.NextSpawnFrame);
    visit("IsStopSpawn", entry.IsStopSpawn);
    visit("IsSameTimeSpawn", entry.IsSameTimeSpawn);
};

} // namespace

// Gives only the first problem, in the order of the tests, so a bad `SpawnCount` can hide a bad
// `NextSpawnFrame`.
std::optional<std::string> SEFieldInfo::OutOfBounds() const
{
    if (auto problem = CountOutOfBounds("SpawnCount", SpawnCount, kMaxSpawnCount))
        return problem;
    if (auto problem = CountOutOfBounds("WaitFrame", WaitFrame, kMaxWaitFrame))
        return problem;
    return CountOutOfBounds("NextSpawnFrame", NextSpawnFrame, kMaxNextSpawnFrame);
}

SEFieldContainer SEFieldContainer::FromXml(std::string_view document)
{
    return {kDocument.Read<SEFieldInfo>(document, kFields)};
}

std::string SEFieldContainer::ToXml() const
{
    return kDocument.Write(SEFieldInfos, kFields);
}

} // namespace lf
