#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A JSON value, read-only and meant for small documents.
class JsonValue {
public:
    // No document of the game comes near it: an array or object counts as 1, each one inside it 1 more.
    static constexpr int kMaxDepth = 100;

    // Throws an error that says what is wrong with empty or malformed text, or with text that nests
    // arrays and objects more than `kMaxDepth` deep.
    static JsonValue Parse(std::string_view text);

    // An array or an object.
    bool IsContainer() const { return m_text.starts_with('[') || m_text.starts_with('{'); }
    // The elements of an array or the values of an object, in the document's order.
    const std::vector<JsonValue>& Items() const { return m_items; }
    // Throws if there is no such member.
    const JsonValue& operator[](std::string_view key) const;

    // The value written as JSON: a string keeps its quotes.
    const std::string& Text() const { return m_text; }
    // Of a number, or of a string that holds one; anything else throws.
    int AsInt() const;
    float AsFloat() const;

private:
    template <class Node>
    static JsonValue From(const Node& node);

    std::string m_key;
    std::string m_text;
    std::vector<JsonValue> m_items;
};

} // namespace lf
