#pragma once

#include <cstdint>
#include <string_view>

#include "playtest/Instrument.h"

namespace lf::playtest {

// A running hash (FNV-1a) that tells whether two runs went the same way.
class Digest {
public:
    // The game's random generator, where every active object stands, and the instruments' view.
    void AddFrame(ActiveObjects active, std::string_view state);

    std::uint64_t Value() const { return m_hash; }

private:
    void Add(std::uint64_t word) { m_hash = (m_hash ^ word) * 0x100000001b3; }

    std::uint64_t m_hash = 0xcbf29ce484222325;
};

} // namespace lf::playtest
