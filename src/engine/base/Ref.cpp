#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lf {
namespace {

struct Generations {
    std::deque<std::uint32_t> counters;
    std::vector<std::uint32_t*> unused;
};

// Never destroyed: handles in statics may be asked until the process is gone.
Generations& TheGenerations()
{
    static auto* generations = new Generations;
    return *generations;
}

} // namespace

Referable::Referable()
{
    auto& [counters, unused] = TheGenerations();
    if (unused.empty()) {
        m_generation = &counters.emplace_back();
    } else {
        m_generation = unused.back();
        unused.pop_back();
    }
}

Referable::~Referable()
{
    ++*m_generation;
    TheGenerations().unused.push_back(m_generation);
}

void detail::ThrowAbsentReference(const char* signature)
{
    // The signature ends in "[with T = lf::Name]".
    std::string_view type = signature;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error("used an absent reference to " + std::string(type));
}

} // namespace lf
