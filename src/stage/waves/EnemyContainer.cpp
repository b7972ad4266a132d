#include "stage/waves/EnemyContainer.h"

#include "stage/waves/RecordList.h"

namespace lf {
namespace {

constexpr RecordList kDocument{.root = "StageCollection", .list = "EnemyInfos", .item = "EnemyInfo"};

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

EnemyContainer EnemyContainer::FromXml(std::string_view document)
{
    return {kDocument.Read<EnemyInfo>(document, kFields)};
}

std::string EnemyContainer::ToXml() const
{
    return kDocument.Write(EnemyInfos, kFields);
}

} // namespace lf
