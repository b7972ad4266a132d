/*
 * Runs one kind of step on the listed components in creation order. `Add` only queues an entry
 * with the component's current term, so steps may add components while `Run` walks `m_entries`.
 * The next `Run` merges the queue first.
 */
#include "engine/scene/StepList.h"

#include <algorithm>
#include <iterator>

namespace lf {

void StepList::Add(Component& component)
{
    if (WantsStep(component))
        m_newcomers.push_back({component, component.m_creationOrder, component.m_stepTerm});
}

void StepList::Run()
{
    AdmitNewcomers();
    bool anyLeft = false;
    for (const Entry& entry : m_entries) {
        // Checked right before each step, since an earlier step may have disabled this component.
        if (!IsCurrent(entry)) {
            anyLeft = true;
            continue;
        }
        Component& component = *entry.component;
        if (m_kind == Kind::Update)
            component.Guard("Update", [&] { component.Update(); });
        else
            component.Guard("LateUpdate", [&] { component.LateUpdate(); });
    }
    if (anyLeft)
        std::erase_if(m_entries, [this](const Entry& entry) { return !IsCurrent(entry); });
}

bool StepList::WantsStep(const Component& component) const
{
    return m_kind == Kind::Update ? component.m_wantsUpdate : component.m_wantsLateUpdate;
}

bool StepList::IsCurrent(const Entry& entry) const
{
    return entry.component && entry.component->m_stepTerm == entry.term && WantsStep(*entry.component);
}

void StepList::AdmitNewcomers()
{
    if (m_newcomers.empty())
        return;
    std::ranges::sort(m_newcomers, {}, &Entry::creationOrder);
    // Both ranges are sorted by now: entries 1, 4, 9 and newcomers 2, 6 give 1, 2, 4, 6, 9 in one
    // pass.
    std::ranges::merge(m_entries, m_newcomers, std::back_inserter(m_merged), {}, &Entry::creationOrder,
                       &Entry::creationOrder);
    m_entries.swap(m_merged);
    m_merged.clear();
    m_newcomers.clear();
}

} // namespace lf
