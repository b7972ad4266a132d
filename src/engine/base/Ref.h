#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace lf {

// Base of everything that a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class>
    friend class Ref;

    // A counter that outlives this object and moves on when it dies.
    std::uint32_t* m_generation;
};

namespace detail {
inline constexpr std::uint32_t kNoGeneration = 1;
[[noreturn]] void ThrowAbsentReference(const char* signature);
} // namespace detail

// A weak handle: it reads as absent when unset and once its target has been destroyed. Using an
// absent one throws an error that names `T` and ends the current component step.
// It is trivially copyable, and `T` may be incomplete wherever it is only stored.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target)
    {
        if (target) {
            m_target = target;
            m_generation = static_cast<const Referable*>(target)->m_generation;
            m_expected = *m_generation;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get()))
    {
    }

    explicit operator bool() const { return *m_generation == m_expected; }
    // The target, or null when absent.
    T* Get() const { return *this ? m_target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this) [[unlikely]]
            detail::ThrowAbsentReference(__PRETTY_FUNCTION__);
        return *m_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    const std::uint32_t* m_generation = &detail::kNoGeneration;
    std::uint32_t m_expected = 0;
};

} // namespace lf
