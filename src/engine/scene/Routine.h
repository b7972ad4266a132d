#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace lf {

// Names a started routine, for stopping it. The default names none.
enum class RoutineId : std::uint64_t {};

// An action that spans frames: a coroutine that waits with `co_await NextFrame()`, `Frames(n)` or
// `Seconds(s)`. It does nothing until given to `Component::StartRoutine`, or awaited by another
// routine, which then goes on in the very step in which the awaited one ends.
// Take its arguments by value: a reference would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

struct Routine::promise_type {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    // Frames are recycled, so that starting an effect does not allocate.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object()
    {
        innermost = Handle::from_promise(*this);
        return Routine(innermost);
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    promise_type* outermost = this;
    Handle caller;
    std::exception_ptr error;

    // Only those of the outermost routine count: what to resume, and when.
    Handle innermost;
    int framesLeft = 0;
    double secondsLeft = 0;
};

// What a routine waits for. It always takes at least one frame.
struct [[nodiscard]] Wait {
    int frames = 1;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept
    {
        Routine::promise_type& outermost = *waiting.promise().outermost;
        outermost.framesLeft = frames;
        outermost.secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};

inline Wait NextFrame()
{
    return {};
}

inline Wait Frames(int frames)
{
    return {.frames = frames};
}

inline Wait Seconds(float seconds)
{
    return {.seconds = seconds};
}

} // namespace lf
