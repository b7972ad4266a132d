/*
 * Converts the older wave list to and from XML, with one record layout and one field table serving
 * both directions.
 */
#include "stage/legacy/StageContainer.h"

#include "stage/waves/RecordList.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lf {
namespace {

constexpr RecordList kDocument{.root = "StageCollection", .list = "StageInfos", .item = "StageInfo"};

// Reading and writing both go through this table, so a field added here takes part in both;
// `Index` is not among them.
constexpr auto kFields = [](auto& entry, auto visit) {
    visit("EnemyType", entry.EnemyType);
    visit("MovePattern", entry.MovePattern);
    visit("AttackPattern", entry.AttackPattern);
    visit("NextSpawnTime", entry.NextSpawnTime);
};

} // namespace

StageContainer StageContainer::FromXml(std::string_view document)
{
    const XmlElement tree = XmlElement::Parse(document, kDocument.root);
    // Checked before reading, so that a catalogue under the same root name is refused.
    if (!tree.Child(kDocument.list))
        throw std::runtime_error(fmt::format("the document has no {} list", kDocument.list));
    return {kDocument.Read<StageInfo>(tree, kFields)};
}

std::string StageContainer::ToXml() const
{
    return kDocument.Write(StageInfos, kFields);
}

} // namespace lf
