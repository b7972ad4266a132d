#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace lf {

class Component;

// Runs the routines of a world, in the order in which they were started.
class RoutineScheduler {
public:
    // Runs `routine` to its first wait.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);

    // Routines started from here on are first resumed in the following frame.
    void BeginFrame() { m_dueCount = m_entries.size(); }
    void ResumeDue(float frameTime);

private:
    // A stopped routine may be the one that is running, so it is only marked, and freed after the pass.
    struct Entry {
        RoutineId id;
        Routine routine;
        Ref<Component> owner;    // absent once the routine is over
        std::uint32_t ownerTerm; // the owner's term when it started

        bool IsAlive() const;
    };

    void Resume(std::size_t index);

    std::vector<Entry> m_entries; // by rising id
    std::size_t m_dueCount = 0;
    std::uint64_t m_lastId = 0;
};

} // namespace lf
