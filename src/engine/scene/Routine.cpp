/*
 * Links nested coroutines into a chain that shares the promise of the outermost one. Awaiting a
 * routine marks it as innermost and transfers control to it; when it ends, both the mark and
 * control return to its caller.
 */
#include "engine/scene/Routine.h"

#include <memory_resource>

namespace lf {
namespace {

std::pmr::memory_resource& FramePool()
{
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource(); // A pool would hide the use of a dead frame.
#else
    // Unsynchronized, so routines must be made and destroyed on one thread.
    static auto* pool = new std::pmr::unsynchronized_pool_resource;
    return *pool;
#endif
}

} // namespace

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept
{
    promise_type& promise = m_handle.promise();
    promise.caller = caller;
    promise.outermost = caller.promise().outermost;
    promise.outermost->innermost = m_handle;
    return m_handle;
}

void Routine::await_resume() const
{
    // An error in the awaited routine surfaces in its caller at the `co_await`.
    if (m_handle.promise().error)
        std::rethrow_exception(m_handle.promise().error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) const noexcept
{
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller; the no-op handle returns control to whoever resumed the
    // chain.
    if (!promise.caller)
        return std::noop_coroutine();
    promise.outermost->innermost = promise.caller;
    return promise.caller;
}

void* Routine::promise_type::operator new(std::size_t size)
{
    return FramePool().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size)
{
    FramePool().deallocate(frame, size);
}

} // namespace lf
