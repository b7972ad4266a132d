/*
 * Parses JSON text with nlohmann's order-keeping type and copies it into a tree of `JsonValue`s,
 * so that callers need nothing of the library. `Parse` builds the library's tree, checks its depth
 * and only then lets `From` copy it. A copied value keeps its own JSON text, and a number is read
 * from that text only when `AsInt` or `AsFloat` asks for it.
 */
#include "engine/data/Json.h"

#include "engine/data/Numbers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lf {
namespace {

template <class Number>
Number ToNumber(const std::string& jsonText, const char* kind)
{
    // `"12"` loses its quotes and reads as 12. The whole text must be a number: 1.5 throws for an
    // int, and so do `true` and `[1]`.
    std::string_view digits = jsonText;
    if (digits.starts_with('"'))
        digits = digits.substr(1, digits.size() - 2);
    if (const std::optional<Number> number = ParseNumber<Number>(digits))
        return *number;
    throw std::runtime_error("the JSON value " + jsonText + " is not " + kind);
}

// Whether arrays and objects nest more than `most` deep, found without recursion.
bool NestsDeeperThan(const nlohmann::ordered_json& root, int most)
{
    std::vector<std::pair<const nlohmann::ordered_json*, int>> open{{&root, 1}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (depth > most)
            return true;
        for (const auto& child : *node) {
            if (child.is_structured())
                open.emplace_back(&child, depth + 1);
        }
    }
    return false;
}

} // namespace

// Recurses once a level, which `Parse` has bounded.
template <class Node>
JsonValue JsonValue::From(const Node& node)
{
    JsonValue value;
    value.m_text = node.dump();
    if (node.is_structured()) {
        // For an array `items()` gives the index as the key, so `operator[]` finds its first
        // element under "0".
        for (const auto& [key, child] : node.items())
            value.m_items.emplace_back(From(child)).m_key = key;
    }
    return value;
}

JsonValue JsonValue::Parse(std::string_view text)
{
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {
        // Rethrown as a standard error, so that callers need not know the library's exceptions.
        throw std::runtime_error(error.what());
    }
    if (root.is_structured() && NestsDeeperThan(root, kMaxDepth))
        throw std::runtime_error(fmt::format("the JSON text nests more than {} deep", kMaxDepth));
    return From(root);
}

const JsonValue& JsonValue::operator[](std::string_view key) const
{
    const auto member = std::ranges::find(m_items, key, &JsonValue::m_key);
    if (member == m_items.end())
        throw std::runtime_error("the JSON value has no member \"" + std::string(key) + '"');
    return *member;
}

int JsonValue::AsInt() const
{
    return ToNumber<int>(m_text, "an integer");
}

float JsonValue::AsFloat() const
{
    return ToNumber<float>(m_text, "a number");
}

} // namespace lf
