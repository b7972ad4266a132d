#pragma once

#include <array>
#include <span>
#include <vector>

namespace lf {

// A list that lives inside its owner, and allocates only once it has outgrown `kInline` items.
template <class T, std::size_t kInline>
class SmallList {
public:
    void Add(const T& item)
    {
        if (m_count == kInline)
            m_outgrown.assign(m_inline.begin(), m_inline.end());
        if (m_count < kInline)
            m_inline[m_count] = item;
        else
            m_outgrown.push_back(item);
        ++m_count;
    }

    void Clear() { m_count = 0; }

    std::span<const T> Items() const
    {
        return {m_count <= kInline ? m_inline.data() : m_outgrown.data(), m_count};
    }

private:
    std::size_t m_count = 0;
    std::array<T, kInline> m_inline;
    std::vector<T> m_outgrown;
};

} // namespace lf
