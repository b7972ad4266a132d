#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A JSON value, read-only and meant for small documents.
class JsonValue {
public:
    // Nothing for empty or malformed text.
    static std::optional<JsonValue> Parse(std::string_view text);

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
