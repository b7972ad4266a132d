#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace lf {

// A pool that hands its elements out in turn, whether or not they are still in use: under pressure
// the oldest one is taken over. An empty ring gives null. Adding may move the elements.
template <class T>
class Ring {
public:
    template <class... Args>
    T& Add(Args&&... args)
    {
        return m_elements.emplace_back(std::forward<Args>(args)...);
    }

    T* TakeThenAdvance()
    {
        if (m_elements.empty())
            return nullptr;
        T* taken = &m_elements[m_index];
        Advance();
        return taken;
    }

    // So the first element handed out is element 1.
    T* AdvanceThenTake()
    {
        if (m_elements.empty())
            return nullptr;
        Advance();
        return &m_elements[m_index];
    }

    void Rewind() { m_index = 0; }
    void Reserve(std::size_t count) { m_elements.reserve(count); }
    void Clear()
    {
        m_elements.clear();
        Rewind();
    }

    int Count() const { return static_cast<int>(m_elements.size()); }
    // Where the next take starts from.
    int Position() const { return static_cast<int>(m_index); }
    T& operator[](int index) { return m_elements[index]; }
    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    void Advance()
    {
        if (++m_index >= m_elements.size())
            m_index = 0;
    }

    std::vector<T> m_elements;
    std::size_t m_index = 0;
};

} // namespace lf
