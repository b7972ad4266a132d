/*
 * Keeps started routines by rising id and resumes those whose wait is over. `Start` runs a routine
 * to its first wait at once; `ResumeDue` counts down only the first `m_dueCount` entries, a number
 * that `BeginFrame` fixes. Stopping clears the owner, and the entry is erased after the pass.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace lf {

bool RoutineScheduler::Entry::IsAlive() const
{
    return owner && owner->m_routineTerm == ownerTerm;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine)
{
    const RoutineId id{++m_lastId};
    m_entries.push_back({id, std::move(routine), owner, owner.m_routineTerm});
    Resume(m_entries.size() - 1);
    return id;
}

void RoutineScheduler::Stop(RoutineId id)
{
    const auto entry = std::ranges::lower_bound(m_entries, id, {}, &Entry::id);
    if (entry != m_entries.end() && entry->id == id)
        entry->owner = nullptr;
}

void RoutineScheduler::ResumeDue(float frameTime)
{
    for (std::size_t index = 0; index < m_dueCount; ++index) {
        if (!m_entries[index].IsAlive())
            continue;
        Routine::promise_type& promise = m_entries[index].routine.m_handle.promise();
        promise.secondsLeft -= frameTime;
        // Both counts must run out. `Seconds(0.5)` at 0.25 a frame has 0 frames but 0.25 seconds
        // left after one pass, and resumes in the second.
        if (--promise.framesLeft <= 0 && promise.secondsLeft <= Time::kTolerance)
            Resume(index);
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.IsAlive(); });
    m_dueCount = 0;
}

// By index, because the routine may start others and so move the entries.
void RoutineScheduler::Resume(std::size_t index)
{
    const Routine::Handle handle = m_entries[index].routine.m_handle;
    // Taken before resuming, since a routine that stops itself clears the entry's owner.
    Component& owner = *m_entries[index].owner;
    handle.promise().innermost.resume();
    if (!handle.done())
        return;
    m_entries[index].owner = nullptr;
    if (const std::exception_ptr error = handle.promise().error)
        owner.Guard("routine", [&] { std::rethrow_exception(error); });
}

} // namespace lf
