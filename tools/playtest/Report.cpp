/*
 * Condenses durations into percentiles, looks up single values in the final settings and writes
 * the report as one JSON object, whose keys keep the order in which they are listed.
 */
#include "playtest/Report.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace lf::playtest {
namespace {

using Json = nlohmann::ordered_json;

Json TimingToJson(const Timing& timing)
{
    return {{"p50", timing.p50}, {"p99", timing.p99}, {"max", timing.max}};
}

} // namespace

Timing Timing::Of(std::vector<int> microseconds)
{
    if (microseconds.empty())
        return {};
    std::ranges::sort(microseconds);
    const auto percentile = [&](std::size_t percent) {
        // The index is rounded down: of 200 sorted times p50 is number 100 and p99 number 198,
        // counted from 0. With a single time both are that one.
        return microseconds[microseconds.size() * percent / 100];
    };
    return {percentile(50), percentile(99), microseconds.back()};
}

int Report::IntSetting(const std::string& key) const
{
    // The fallback covers a missing key only; a text stored under this key makes the call throw.
    return Json::parse(settingsJson).value(key, 0);
}

std::string Report::TextSetting(const std::string& key) const
{
    return Json::parse(settingsJson).value(key, "");
}

std::string Report::ToJson() const
{
    // The digest is written as 16 hex digits in a string, since many JSON readers cannot hold
    // every 64-bit number exactly.
    const Json json = {
        {"frames", frames},
        {"scenes", scenes},
        {"errors", errors.size()},
        {"digest", fmt::format("{:016x}", digest)},
        {"settings", Json::parse(settingsJson)},
        {"peak",
         {{"enemy_bullets", peak.enemyBullets},
          {"coins", peak.coins},
          {"draw_calls", peak.drawCalls},
          {"texture_bytes", peak.textureBytes}}},
        {"step_us", TimingToJson(step)},
        {"draw_us", TimingToJson(draw)},
    };
    return json.dump();
}

} // namespace lf::playtest
