/*
 * Converts the list of records to and from XML, with one set of element names shared by both
 * directions. Reading and writing keep the records in order, the name as an attribute and the
 * health as a child element.
 */
#include "stage/tools/MonsterContainer.h"

#include "engine/data/Xml.h"

namespace lf {
namespace {

constexpr const char* kRoot = "MonsterCollection";
constexpr const char* kList = "Monsters";
constexpr const char* kItem = "Monster";

} // namespace

MonsterContainer MonsterContainer::FromXml(std::string_view document)
{
    const XmlElement tree = XmlElement::Parse(document, kRoot);
    MonsterContainer container;
    for (const XmlElement* element : tree.Items(kList, kItem)) {
        TestCode& monster = container.Monsters.emplace_back();
        // A record without the attribute stays in the list with an empty name.
        if (const std::string* name = element->Attribute("name"))
            monster.Name = *name;
        element->Read("Health", monster.Health);
    }
    return container;
}

std::string MonsterContainer::ToXml() const
{
    XmlElement tree;
    tree.name = kRoot;
    XmlElement& list = tree.Add(kList);
    for (const TestCode& monster : Monsters) {
        XmlElement& element = list.Add(kItem);
        element.attributes.emplace_back("name", monster.Name);
        element.Write("Health", monster.Health);
    }
    return tree.ToDocument();
}

} // namespace lf
