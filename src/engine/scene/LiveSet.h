#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lf {

// A member that keeps its component in the list of all live components of type `T`: join in `OnEnable`,
// leave in `OnDisable`. Both take constant time, so the list is in no particular order.
template <class T>
class LiveSet {
public:
    static const std::vector<T*>& All() { return s_components; }
    // Moves on whenever a member joins or leaves, so that an answer found in the list can be kept until then.
    static std::uint64_t Changes() { return s_changes; }

    void Join(T& component)
    {
        m_index = s_components.size();
        s_components.push_back(&component);
        s_members.push_back(this);
        ++s_changes;
    }

    void Leave()
    {
        s_components[m_index] = s_components.back();
        s_members[m_index] = s_members.back();
        s_members[m_index]->m_index = m_index;
        s_components.pop_back();
        s_members.pop_back();
        ++s_changes;
    }

private:
    static inline std::vector<T*> s_components;
    static inline std::vector<LiveSet*> s_members;
    static inline std::uint64_t s_changes = 0;

    std::size_t m_index = 0;
};

} // namespace lf
