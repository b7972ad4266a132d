#pragma once

#include "engine/data/Xml.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace lf {

// Why a count read from a record lies outside 0 to `most`, or nothing when it lies within.
inline std::optional<std::string> CountOutOfBounds(const char* element, int value, int most)
{
    if (value < 0 || value > most)
        return fmt::format("<{}> {} is outside 0 to {}", element, value, most);
    return std::nullopt;
}

// The shape that the catalogue and the wave lists share: a root, a list in it, and in that one element
// per record with an "Index" attribute, optional or not. `forEachField(record, visit)` calls
// `visit(name, field)` for the record's other fields, in the order in which they are written.
struct RecordList {
    const char* root;
    const char* list;
    const char* item;

    template <class Record>
    std::vector<Record> Read(std::string_view document, auto forEachField) const
    {
        return Read<Record>(XmlElement::Parse(document, root), forEachField);
    }

    // For a document already parsed with `root`.
    template <class Record>
    std::vector<Record> Read(const XmlElement& tree, auto forEachField) const
    {
        std::vector<Record> records;
        for (const XmlElement* element : tree.Items(list, item)) {
            Record& record = records.emplace_back();
            if (const std::string* index = element->Attribute("Index"))
                record.Index = *index;
            try {
                forEachField(record, [&](const char* name, auto& field) { element->Read(name, field); });
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("entry {}: {}", records.size() - 1, error.what()));
            }
        }
        return records;
    }

    template <class Record>
    std::string Write(const std::vector<Record>& records, auto forEachField) const
    {
        XmlElement tree;
        tree.name = root;
        XmlElement& items = tree.Add(list);
        for (const Record& record : records) {
            XmlElement& element = items.Add(item);
            if (const std::string* index = IndexOf(record.Index))
                element.attributes.emplace_back("Index", *index);
            forEachField(record, [&](const char* name, const auto& field) { element.Write(name, field); });
        }
        return tree.ToDocument();
    }

private:
    // A record may carry its index always, or only when it has one.
    static const std::string* IndexOf(const std::string& index) { return &index; }
    static const std::string* IndexOf(const std::optional<std::string>& index)
    {
        return index ? &*index : nullptr;
    }
};

} // namespace lf
