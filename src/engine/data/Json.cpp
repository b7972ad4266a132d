#include "engine/data/Json.h"

#include "engine/data/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace lf {
namespace {

template <class Number>
Number ToNumber(const std::string& jsonText, const char* kind)
{
    std::string_view digits = jsonText;
    if (digits.starts_with('"'))
        digits = digits.substr(1, digits.size() - 2);
    if (const std::optional<Number> number = ParseNumber<Number>(digits))
        return *number;
    throw std::runtime_error("the JSON value " + jsonText + " is not " + kind);
}

} // namespace

template <class Node>
JsonValue JsonValue::From(const Node& node)
{
    JsonValue value;
    value.m_text = node.dump();
    if (node.is_structured()) {
        for (const auto& [key, child] : node.items())
            value.m_items.emplace_back(From(child)).m_key = key;
    }
    return value;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text)
{
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    return root.is_discarded() ? std::nullopt : std::optional(From(root));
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
