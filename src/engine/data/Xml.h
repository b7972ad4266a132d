#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lf {

// An XML element as a plain value, for documents made of records with named fields.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    // No document of the game comes near it; the root is 1.
    static constexpr int kMaxDepth = 100;

    // Throws if the text is malformed, nests elements more than `kMaxDepth` deep or its root element has
    // another name.
    static XmlElement Parse(std::string_view document, std::string_view rootName);
    // UTF-8, indented, with a declaration.
    std::string ToDocument() const;

    // Null when absent.
    const XmlElement* Child(std::string_view childName) const;
    const std::string* Attribute(std::string_view attributeName) const;
    // The `itemName` elements inside the child `listName`; none when that is absent.
    std::vector<const XmlElement*> Items(std::string_view listName, std::string_view itemName) const;

    // Each reads a child's text into `field`. A missing child leaves the field as it is; a malformed
    // value throws an error that names the child.
    void Read(std::string_view childName, int& field) const;
    void Read(std::string_view childName, float& field) const;
    void Read(std::string_view childName, bool& field) const;
    void Read(std::string_view childName, std::string& field) const;

    // The new child; the reference lasts until this element gets another.
    XmlElement& Add(std::string childName);
    // Each appends a child that holds `value`.
    void Write(std::string childName, int value);
    void Write(std::string childName, float value);
    void Write(std::string childName, bool value);
    void Write(std::string childName, std::string value);
    void Write(std::string childName, const char* value) { Write(std::move(childName), std::string(value)); }
};

} // namespace lf
