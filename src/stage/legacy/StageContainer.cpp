#include "stage/legacy/StageContainer.h"

#include "engine/data/Xml.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lf {
namespace {

constexpr const char* kRoot = "StageCollection";
constexpr const char* kList = "StageInfos";
constexpr const char* kItem = "StageInfo";

constexpr auto kFields = [](auto& entry, auto visit) {
    visit("EnemyType", entry.EnemyType);
    visit("MovePattern", entry.MovePattern);
    visit("AttackPattern", entry.AttackPattern);
    visit("NextSpawnTime", entry.NextSpawnTime);
};

} // namespace

StageContainer StageContainer::FromXml(std::string_view document)
{
    const XmlElement tree = XmlElement::Parse(document, kRoot);
    if (!tree.Child(kList))
        throw std::runtime_error(fmt::format("the document has no {} list", kList));

    StageContainer container;
    for (const XmlElement* element : tree.Items(kList, kItem)) {
        StageInfo& info = container.StageInfos.emplace_back();
        if (const std::string* index = element->Attribute("Index"))
            info.Index = *index;
        try {
            kFields(info, [&](const char* name, int& field) { element->Read(name, field); });
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("entry {}: {}", container.StageInfos.size() - 1, error.what()));
        }
    }
    return container;
}

std::string StageContainer::ToXml() const
{
    XmlElement tree;
    tree.name = kRoot;
    XmlElement& list = tree.Add(kList);
    for (const StageInfo& info : StageInfos) {
        XmlElement& element = list.Add(kItem);
        element.attributes.emplace_back("Index", info.Index);
        kFields(info, [&](const char* name, int field) { element.Write(name, field); });
    }
    return tree.ToDocument();
}

} // namespace lf
